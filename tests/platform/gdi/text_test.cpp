/*
 * Checks the size, style, alignment, wrapping and background of text, without fixed pictures of
 * the letters. Drawn clears the sheet, draws and returns it as rows; InkOf reduces rows to the
 * rectangle around their marks. Tests compare such results with each other or with measured
 * extents, so they do not depend on the exact shapes of a font.
 */
#include "tests/platform/gdi/drawing_fixture.h"

#include <cstdlib>
#include <set>

namespace {

constexpr int kLineHeight = 13;

class Text : public DrawingFixture {
protected:
    SIZE Extent(std::u16string_view text) const
    {
        SIZE size{};
        GetTextExtentExPointW(m_dc, text.data(), static_cast<int>(text.size()), 0, nullptr, nullptr,
                              &size);
        return size;
    }

    Rows Drawn(const WCHAR* text, UINT format, RECT rect = kSheet) const
    {
        Clear();
        DrawTextW(m_dc, text, -1, &rect, format);
        return RowsOf(m_dc, {kSheet.right, kSheet.bottom});
    }

    Rows DrawnIn(const LOGFONTW& description, const WCHAR* text) const
    {
        // The font is declared before the selection, so the selection ends before the font is
        // deleted.
        const OwnedFont font(CreateFontIndirectW(&description));
        const ScopedSelection selection(m_dc, font.get());
        return Drawn(text, DT_LEFT);
    }
};

// The smallest rectangle around all that is not white; it stays all zero if there is nothing.
RECT InkOf(const Rows& rows)
{
    RECT ink{};
    for (int y = 0; y < std::ssize(rows); ++y) {
        const RECT row{static_cast<LONG>(rows[y].find_first_not_of('.')), y,
                       static_cast<LONG>(rows[y].find_last_not_of('.') + 1), y + 1};
        // In a blank row find_last_not_of returns npos, and adding 1 wraps to 0, so the row is
        // skipped. A row "..##." gives left 2 and right 4.
        if (row.right > 0)
            UnionRect(&ink, &ink, &row);
    }
    return ink;
}

TEST_F(Text, AFontIsSizedByItsCellOrByItsCharacters)
{
    // A positive height asks for the whole cell, a negative one for the characters alone, which
    // makes the cell taller: -22 gives 25. Zero gives the default.
    const std::pair<LONG, LONG> cellHeights[] = {
        {0, kLineHeight}, {-11, kLineHeight}, {-22, 25}, {15, 15}, {32, 32}};
    for (const auto& [asked, cell] : cellHeights) {
        const LOGFONTW description{.lfHeight = asked};
        const OwnedFont font(CreateFontIndirectW(&description));
        const ScopedSelection selection(m_dc, font.get());
        const RECT ink = InkOf(Drawn(u"Hg", DT_LEFT));
        EXPECT_EQ(Extent(u"Hg").cy, cell) << asked;
        EXPECT_LE(ink.bottom, cell) << asked;
        // Guards against a font that reports the right cell but draws small letters: a cell of 13
        // needs at least 9 rows of ink.
        EXPECT_GT(ink.bottom - ink.top, cell * 2 / 3) << asked;
    }
}

TEST_F(Text, EachStyleHasALookOfItsOwn)
{
    const LOGFONTW styles[] = {{},
                               {.lfWeight = FW_BOLD},
                               {.lfItalic = 1},
                               {.lfUnderline = 1},
                               {.lfStrikeOut = 1},
                               {.lfQuality = NONANTIALIASED_QUALITY},
                               {.lfEscapement = -300}};
    std::set<Rows> looks;
    for (const LOGFONTW& style : styles)
        looks.insert(DrawnIn(style, u"Harrows"));
    // Equal pictures fall together in the set, so its size is right only if no two styles look the
    // same.
    EXPECT_EQ(looks.size(), std::size(styles));
}

TEST_F(Text, IsAlignedInItsRectangleAndClippedToIt)
{
    const RECT plain = InkOf(Drawn(u"0:05", DT_LEFT));
    // The room left beside the text: right alignment moves the ink by all of it, centering by
    // half. Vertically, (80 - 13) / 2 moves it down 33 rows.
    const int spare = kSheet.right - Extent(u"0:05").cx;
    EXPECT_EQ(InkOf(Drawn(u"0:05", DT_RIGHT)).left, plain.left + spare);
    EXPECT_EQ(InkOf(Drawn(u"0:05", DT_CENTER)).left, plain.left + spare / 2);
    EXPECT_EQ(InkOf(Drawn(u"0:05", DT_VCENTER)).top, plain.top + (kSheet.bottom - kLineHeight) / 2);

    // The text is larger than this rectangle both ways, so its ink must end exactly at the edges.
    const RECT clipped = InkOf(Drawn(u"MMMM", DT_LEFT, {0, 0, 12, 6}));
    EXPECT_EQ(clipped.right, 12);
    EXPECT_EQ(clipped.bottom, 6);
}

TEST_F(Text, IsLaidOutAsItsFormatAsks)
{
    struct Case {
        const WCHAR* text;
        UINT format;
        const WCHAR* widest; // what just fits
        const WCHAR* expected;
    };
    const Case cases[] = {
        {u"one two  three", DT_WORDBREAK, u"one two", u"one two\nthree"},
        {u"a nonsense", DT_WORDBREAK, u"nonsen", u"a\nnonsen\nse"},
        {u"a\r\n\r\nb", DT_WORDBREAK, u"aa", u"a\n \nb"},
        {u"Whitehorse", DT_END_ELLIPSIS, u"White…", u"White…"},
        {u"Whitehorse", DT_END_ELLIPSIS, u"Whitehorse", u"Whitehorse"},
        {u"&Up && down", DT_LEFT, u"Up & down", u"Up & down"},
    };
    for (const Case& test : cases) {
        // As wide as the widest line that should fit. With "nonsen", the "a" gets a line of its
        // own and the word, too long for any line, is broken before "se".
        const RECT rect{0, 0, Extent(test.widest).cx, kSheet.bottom};
        // The expected text already has its line breaks, and DT_NOPREFIX draws its '&' as it
        // stands.
        EXPECT_EQ(Drawn(test.text, test.format, rect), Drawn(test.expected, DT_NOPREFIX, rect))
            << "case " << &test - cases;
    }
}

TEST_F(Text, CalculatingTheRectangleDrawsNothing)
{
    RECT rect{5, 5, 5 + Extent(u"one two ").cx, 5};
    EXPECT_EQ(DrawTextW(m_dc, u"one two three", -1, &rect, DT_WORDBREAK | DT_CALCRECT),
              2 * kLineHeight);
    // The width shrinks to the longest line without the space at which it was broken, although the
    // rectangle had room for that space. The call returns the height, 26, while the bottom counts
    // from the top at 5 and becomes 31.
    EXPECT_EQ(rect.right, 5 + Extent(u"one two").cx);
    EXPECT_EQ(rect.bottom, 5 + 2 * kLineHeight);
    EXPECT_EQ(InkOf(RowsOf(m_dc, {kSheet.right, kSheet.bottom})).right, 0);
}

TEST_F(Text, FillsItsCellOnlyWhenOpaque)
{
    SetBkColor(m_dc, kRed);
    // Spaces have no strokes, so any ink is the red background of their cells.
    const RECT cell = InkOf(Drawn(u"  ", DT_LEFT));
    EXPECT_EQ(cell.right, Extent(u"  ").cx);
    EXPECT_EQ(cell.bottom, kLineHeight);

    SetBkMode(m_dc, TRANSPARENT);
    EXPECT_EQ(InkOf(Drawn(u"  ", DT_LEFT)).right, 0);
}

TEST(Fonts, TheDeviceRefusesToStartWithoutOne)
{
    const auto startWithoutFonts = [] {
        // EXPECT_EXIT runs this in a child process, so the changed environment does not reach
        // other tests. If the device did start, the lambda would return and the test would fail.
        setenv("FONTCONFIG_FILE", TEST_DATA_FOLDER "/no_fonts.conf", 1);
        try {
            const TestDevice device;
        } catch (const platform::StartupError& error) {
            // The pattern in EXPECT_EXIT is matched against standard error.
            std::fputs(error.what(), stderr);
            std::_Exit(EXIT_FAILURE);
        }
    };
    EXPECT_EXIT(startWithoutFonts(), testing::ExitedWithCode(EXIT_FAILURE), "^no usable font");
}

} // namespace
