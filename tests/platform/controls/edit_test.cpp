/*
 * Types, taps and pastes into a single-line edit field and checks its text, its selection and the
 * clipboard. The field is made anew for each test and has the focus from the start, so typing
 * reaches it at once. Taps are aimed by measuring the text in the theme's font.
 */
#include "platform/controls/window_queries.h"
#include "platform/gdi/theme.h"
#include "tests/platform/controls/dialog_fixture.h"

namespace {

using namespace platform;

class EditTest : public DialogFixture {
protected:
    std::u16string Text() const { return TextOf(m_edit); }

    // On the screen, just after the given beginning of the text.
    POINT PointAfter(std::u16string_view beginning) const
    {
        // The distance from the field's left edge to its first letter. The result holds only while
        // the text is not scrolled sideways.
        constexpr int kBorderAndPadding = 8;
        const RECT field = ScreenRectOf(m_edit);
        return {field.left + kBorderAndPadding + theme::TextWidth(beginning, theme::Font()),
                Middle(field).y};
    }

    HWND m_edit = OpenWithControl(WC_EDIT, WS_BORDER | ES_AUTOHSCROLL, {10, 10, 210, 49});
};

TEST_F(EditTest, KeysMoveSelectAndErase)
{
    struct Case {
        std::vector<std::pair<UINT, UINT>> keys; // each with its modifier, if any
        const WCHAR* afterTypingX;
    };
    // The final X shows both caret and selection, since it replaces what is selected. With Home,
    // Backspace, Delete, the Backspace finds nothing before the caret and Delete takes the o,
    // which gives Xne two. After Shift+Home, Right drops the selection and puts the caret at its
    // end.
    const Case cases[] = {
        {{{0, VK_BACK}}, u"one twX"},
        {{{0, VK_HOME}, {0, VK_BACK}, {0, VK_DELETE}}, u"Xne two"},
        {{{0, VK_DELETE}, {0, VK_LEFT}}, u"one twXo"},
        {{{VK_SHIFT, VK_LEFT}, {VK_SHIFT, VK_LEFT}}, u"one tX"},
        {{{VK_SHIFT, VK_HOME}, {0, VK_RIGHT}}, u"one twoX"},
        {{{VK_CONTROL, VK_LEFT}}, u"one Xtwo"},
        {{{0, VK_HOME}, {VK_CONTROL, VK_RIGHT}, {VK_SHIFT, VK_END}}, u"one X"},
        {{{VK_CONTROL, 'A'}}, u"X"},
    };
    for (const auto& [keys, expected] : cases) {
        SetWindowTextW(m_edit, u"");
        m_user.Type(u"one two");
        for (const auto& [modifier, key] : keys)
            modifier ? m_user.PressKey(modifier, key) : m_user.PressKey(key);
        m_user.Type(u"X");
        EXPECT_EQ(Text(), expected);
    }
}

TEST_F(EditTest, TheStylusPlacesTheCaretAndSelects)
{
    m_user.Type(u"one two three");
    m_user.Drag(PointAfter(u"one t"), PointAfter(u"on"));
    // The drag runs backwards from 5 to 2, but the answer has the smaller position in the low
    // word.
    EXPECT_EQ(Send(m_edit, EM_GETSEL), MAKELONG(2, 5));
    EXPECT_EQ(m_device.Pixel(PointAfter(u"one")), theme::kAccent);

    m_user.Tap(PointAfter(u"one two th"));
    EXPECT_EQ(Send(m_edit, EM_GETSEL), MAKELONG(10, 10));
    // A second tap on the same spot selects the word around it: three, from 8 to 13.
    m_user.Tap(PointAfter(u"one two th"));
    EXPECT_EQ(Send(m_edit, EM_GETSEL), MAKELONG(8, 13));
}

TEST_F(EditTest, TheLimitBindsTypingAndPastingAndSplitsNoCharacter)
{
    Send(m_edit, EM_LIMITTEXT, 5);
    // The limit counts UTF-16 units, and the card takes two. a, card and b make 4; another card
    // would make 6 and is refused whole, c fills the fifth and d is refused.
    m_user.Type(u"a🂡b🂡cd");
    EXPECT_EQ(Text(), u"a🂡bc");
    m_user.PressKey(VK_BACK);
    m_user.PressKey(VK_BACK);
    m_user.PressKey(VK_BACK);
    EXPECT_EQ(Text(), u"a");

    m_device.Host().SetClipboardText(u"bc\nde");
    // Only the text before the line break is pasted. Two pastes bring a to five units, and the
    // third finds no room.
    for (int paste = 0; paste < 3; ++paste)
        m_user.PressKey(VK_CONTROL, 'V');
    EXPECT_EQ(Text(), u"abcbc");
}

TEST_F(EditTest, CuttingFillsTheClipboardAndSparesAReadOnlyField)
{
    m_user.Type(u"one two");
    Send(m_edit, EM_SETSEL, 0, 4);
    m_user.PressKey(VK_CONTROL, 'X');
    EXPECT_EQ(Text(), u"two");
    EXPECT_EQ(m_device.Host().ClipboardText(), u"one ");

    Send(m_edit, EM_SETREADONLY, TRUE);
    m_user.PressKey(VK_CONTROL, 'A');
    // In a read-only field cutting still copies, but removes nothing.
    m_user.PressKey(VK_CONTROL, 'X');
    m_user.Type(u"x");
    EXPECT_EQ(Text(), u"two");
    EXPECT_EQ(m_device.Host().ClipboardText(), u"two");
}

TEST_F(EditTest, ALongTextScrollsToKeepTheCaretInSight)
{
    const std::u16string text(40, u'W');
    const RECT field = ScreenRectOf(m_edit);
    m_user.Type(text);
    // A tap near the right edge gives position 40 only if the end of the text has been scrolled
    // into view.
    m_user.Tap({field.right - 6, Middle(field).y});
    EXPECT_EQ(LOWORD(Send(m_edit, EM_GETSEL)), text.size());

    m_user.PressKey(VK_HOME);
    m_user.Tap(PointAfter(u"W"));
    EXPECT_EQ(LOWORD(Send(m_edit, EM_GETSEL)), 1);
}

} // namespace
