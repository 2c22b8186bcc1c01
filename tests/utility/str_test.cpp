/*
 * Checks the shared-buffer strings CStr and CStrA: when copies share or separate, how they cope
 * with a source inside their own buffer, and how they load, format, search, compare and cut. Most
 * wide results pass through TextOf, which also checks the stored length against the terminator.
 * Pointer comparisons with g_szStrEmpty tell an owned buffer from the common empty text.
 */
#include "platform/kernel.h"
#include "resources/resource.h"
#include "tests/support/test_device.h"
#include "utility/errors.h"
#include "utility/str.h"

#include <gtest/gtest.h>

namespace {

// With room for a single pointer, an object cannot hold a length or share count beside it.
static_assert(sizeof(CStr) == sizeof(void*) && sizeof(CStrA) == sizeof(void*));

std::u16string TextOf(const CStr& string)
{
    EXPECT_EQ(SafeWcsLen(string.GetString()), string.GetLength());
    return string.GetString();
}

TEST(Str, CopiesShareTheirTextUntilOneIsWritten)
{
    const CStr original(u"heart");
    CStr copy = original;
    EXPECT_EQ(copy.GetString(), original.GetString());
    copy.SetAt(0, u'H');
    // Index 5 is just past the five characters, so this write is ignored and the text does not
    // grow.
    copy.SetAt(5, u'!');
    EXPECT_EQ(TextOf(copy), u"Heart");

    copy = original;
    copy.Resize(4, false);
    EXPECT_EQ(TextOf(copy), u"hear");
    EXPECT_EQ(TextOf(original + u"s"), u"hearts");
    EXPECT_EQ(TextOf(original), u"heart");
}

TEST(Str, AnEmptyTextHasNoBuffer)
{
    CStr shrunk(u"x");
    shrunk.Resize(0, false);
    // Shrinking to nothing keeps the string's own buffer; a copy made from it falls back to the
    // common empty text.
    EXPECT_NE(shrunk.GetString(), g_szStrEmpty);
    for (const CStr& string : {CStr(shrunk), CStr(u""), CStr(nullptr), shrunk + u""})
        EXPECT_EQ(string.GetString(), g_szStrEmpty);
}

TEST(Str, TakesItsOwnText)
{
    CStr wide(u"solitaire");
    // The source points into the buffer being replaced, so it has to be read before that buffer is
    // released or overwritten.
    wide = wide.GetString() + 4;
    EXPECT_EQ(TextOf(wide), u"taire");
    FormatString(wide, u"<%s>", wide.GetString());
    EXPECT_EQ(TextOf(wide), u"<taire>");

    CStrA narrow("abcdefgh");
    narrow.Append(narrow.GetString(), narrow.GetLength());
    EXPECT_STREQ(narrow.GetString(), "abcdefghabcdefgh");
    // Index 7 is the last letter of the first half and index 8 the first of the second, hence
    // "ha".
    narrow.AssignMid(narrow, 7, 2);
    EXPECT_STREQ(narrow.GetString(), "ha");
}

TEST(Str, LoadsFromTheStringTable)
{
    const TestDevice device;
    CStr text;
    EXPECT_EQ(text.LoadString(GetModuleHandleW(nullptr), IDS_APP_TITLE), 10);
    EXPECT_EQ(TextOf(text), u"BQ Harrows");
    // An unknown id empties the string, so the title loaded before does not linger.
    EXPECT_EQ(text.LoadString(GetModuleHandleW(nullptr), 0xFFF0), 0);
    EXPECT_TRUE(text.IsEmpty());
}

TEST(Str, FormatsToAnyLength)
{
    for (const int length : {1, 1023, 1024, 5000}) {
        CStr text;
        // The width comes from the argument, so 7 is padded with blanks to exactly the wanted
        // length, on both sides of 1024 and far beyond.
        EXPECT_EQ(FormatString(text, u"%*d", length, 7), length);
        EXPECT_EQ(TextOf(text), std::u16string(length - 1, u' ') + u"7");
    }
}

TEST(Str, AnErrorHasTheSystemsTextOrItsNumber)
{
    CStr text;
    GetErrorText(text, ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(TextOf(text), u"The file was not found.");
    GetErrorText(text, 54321);
    EXPECT_EQ(TextOf(text), u"Error 54321 occured");
}

TEST(StrA, FindsInBothDirections)
{
    const struct {
        const char* pattern;
        int start;
        bool forward;
        bool ignoreCase;
        int found;
    } cases[] = {
        {"ab", 0, true, false, 0},   {"ab", 1, true, false, 6},
        {"ab", 1, true, true, 3},    {"ab", 7, true, false, -1},
        {"ab", 99, false, false, 6}, {"ab", 5, false, true, 3},
        {"", 0, true, false, -1},    {nullptr, 0, true, false, -1},
        {"ab", -1, true, false, -1}, {"ab AB ab ", 0, false, false, -1},
    };
    // Matches start at 0 and 6, and at 3 when case is ignored. A backward search from 99 begins at
    // the end and gives 6. An empty or null pattern, a negative start and a pattern longer than
    // the text give -1.
    const CStrA text("ab AB ab");
    for (const auto& c : cases)
        EXPECT_EQ(text.Find(c.pattern, c.start, c.forward, c.ignoreCase), c.found) << &c - cases;
}

TEST(StrA, ComparesWithoutReadingPastEitherText)
{
    const CStrA text("abc");
    EXPECT_EQ(text.CompareAt("x", 3, 1, 1), 0);
    EXPECT_EQ(text.CompareAt(nullptr, 0, 0, 1), 1);
    EXPECT_EQ(text.CompareAt("x", 3, 0, 1), -1);
    // Compares "bc" with "bcd": the count of 50 ends at the terminators, and the shorter text is
    // the lesser.
    EXPECT_LT(text.CompareAt("bcd", 1, 0, 50), 0);
    EXPECT_EQ(text.CompareNoCaseAt("xBC", 1, 1, 50, true), 0);
    EXPECT_EQ(CStrA().CompareNoCaseAt("", 0, 0, 1, true), -1);
}

TEST(StrA, CutsPiecesWithinTheSourceAndWidensToSevenBits)
{
    const CStrA source("A\xE9z");
    CStrA piece;
    EXPECT_EQ(piece.AssignMid(source, 1, 99), 2);
    // A start beyond the end moves back to the last character, so one character is copied.
    EXPECT_EQ(piece.AssignMid(source, 99, 2), 1);
    EXPECT_STREQ(piece.GetString(), "z");
    EXPECT_EQ(piece.AssignMid(source, 1, 0), 0);

    CStr wide(u"longer than that");
    source.ToWide(wide);
    // Widening keeps the low seven bits: 0xE9 becomes 0x69, the letter i.
    EXPECT_EQ(TextOf(wide), u"Aiz");
}

} // namespace
