/*
 * Works combo boxes by stylus, keys and messages, and checks the chosen text, whether the list is
 * dropped, and the notifications. Each test opens a box with the same five suits and the first one
 * chosen. Points in the list are worked out from the box's place on the screen, so they fit only a
 * list that hangs below it. The dialog's result stays empty as long as Escape and Enter are used
 * up by the list and do not reach the dialog.
 */
#include "platform/controls/window_queries.h"
#include "tests/platform/controls/dialog_fixture.h"

namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

class ComboBoxTest : public DialogFixture {
protected:
    // The list has room for three of the five rows.
    void Open(DWORD kind, int top = 10)
    {
        // The height of 160 includes the dropped list, as usual for a combo box.
        m_combo = OpenWithControl(WC_COMBOBOX, kind, RectAt({10, top}, {200, 160}));
        for (const WCHAR* suit : {u"Clubs", u"Diamonds", u"Hearts", u"Spades", u"Heart"})
            Send(m_combo, CB_ADDSTRING, 0, ToParam(suit));
        // Setting the choice by message sends no CBN_SELCHANGE, so the reports are still empty
        // when the test begins.
        Send(m_combo, CB_SETCURSEL, 0);
    }

    RECT DroppedRect() const
    {
        RECT rect{};
        Send(m_combo, CB_GETDROPPEDCONTROLRECT, 0, ToParam(&rect));
        return rect;
    }

    POINT OnLine(int line) const
    {
        const RECT field = ScreenRectOf(m_combo);
        const auto height = static_cast<int>(Send(m_combo, CB_GETITEMHEIGHT));
        return {field.left + 20, field.bottom + line * height + height / 2};
    }

    bool IsDropped() const { return Send(m_combo, CB_GETDROPPEDSTATE); }

    HWND m_combo = nullptr;
};

TEST_F(ComboBoxTest, TheStylusChoosesByTwoTapsOrOneDrag)
{
    Open(CBS_DROPDOWNLIST);
    m_user.Tap(m_combo);
    m_user.Tap(OnLine(2));
    EXPECT_EQ(TextOf(m_combo), u"Hearts");
    // The stylus goes down on the box, which drops the list, and chooses by being lifted over a
    // line.
    m_user.Drag(Middle(ScreenRectOf(m_combo)), OnLine(1));
    EXPECT_EQ(TextOf(m_combo), u"Diamonds");
    EXPECT_FALSE(IsDropped());
    EXPECT_THAT(TakeReports(),
                ElementsAre(Report{ID_ADDED, CBN_SELCHANGE}, Report{ID_ADDED, CBN_SELCHANGE}));
}

TEST_F(ComboBoxTest, TheDroppedListScrollsByItsBar)
{
    Open(CBS_DROPDOWNLIST);
    m_user.Tap(m_combo);
    m_user.Tap({DroppedRect().right - 10, DroppedRect().bottom - 10});
    m_user.Tap(OnLine(2));
    EXPECT_EQ(TextOf(m_combo), u"Spades");
}

TEST_F(ComboBoxTest, ADismissedListKeepsTheChoiceAndTheDialog)
{
    Open(CBS_DROPDOWNLIST);
    const std::function<void()> dismissals[] = {
        [this] { m_user.PressKey(VK_ESCAPE); },
        [this] {
            m_user.Tap(POINT{400, 400});
        },
        [this] { m_user.Send(input::FocusChanged{false}); },
    };
    for (const auto& dismiss : dismissals) {
        m_user.PressKey(VK_SPACE);
        // Moves the mark in the dropped list off row 0. Dismissing the list must not turn that
        // into a choice.
        m_user.PressKey(VK_DOWN);
        ASSERT_TRUE(IsDropped());
        dismiss();
        EXPECT_FALSE(IsDropped());
        EXPECT_EQ(Send(m_combo, CB_GETCURSEL), 0);
    }
    EXPECT_EQ(m_result, std::nullopt);
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(ComboBoxTest, KeysStepThroughTheChoicesOrWithExtendedKeysDropTheList)
{
    Open(CBS_DROPDOWNLIST);
    m_user.PressKey(VK_DOWN);
    EXPECT_EQ(TextOf(m_combo), u"Diamonds");
    // The first h finds Hearts and the second goes on to Heart, the next row with that letter.
    m_user.Type(u"hh");
    EXPECT_EQ(TextOf(m_combo), u"Heart");

    Send(m_combo, CB_SETEXTENDEDUI, TRUE);
    // With the extended keys VK_DOWN drops the list instead of stepping. VK_UP then goes from
    // Heart to Spades, and Enter accepts it without ending the dialog.
    for (const UINT key : {VK_DOWN, VK_UP, VK_RETURN})
        m_user.PressKey(key);
    EXPECT_EQ(TextOf(m_combo), u"Spades");
    EXPECT_EQ(m_result, std::nullopt);
}

TEST_F(ComboBoxTest, TheListOpensUpwardsAtTheBottomAndGoesWithItsDialog)
{
    Open(CBS_DROPDOWNLIST, 470);
    Send(m_combo, CB_SETDROPPEDWIDTH, 300);
    Send(m_combo, CB_SHOWDROPDOWN, TRUE);
    // The dropped rectangle includes the box itself, so a list that opens upwards ends at the
    // bottom of the box.
    EXPECT_EQ(DroppedRect().bottom, ScreenRectOf(m_combo).bottom);
    EXPECT_EQ(Width(DroppedRect()), 300);

    // The dialog is closed while the list is still dropped. The list is a window that holds the
    // capture, and neither may outlive the dialog.
    m_user.Send(input::CloseRequested{});
    EXPECT_EQ(LiveWindowCount(), 0);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ComboBoxTest, AnExtentWiderThanTheListLetsItScrollSideways)
{
    Open(CBS_DROPDOWNLIST);
    Send(m_combo, CB_SETHORIZONTALEXTENT, 600);
    m_user.Tap(m_combo);
    const RECT label = RectAt(OnLine(1), {60, 10});
    EXPECT_GT(m_device.CountPixels(label, RGB(0, 0, 0)), 0);

    m_user.Tap({DroppedRect().right - 70, DroppedRect().bottom - 10});
    EXPECT_TRUE(IsDropped());
    EXPECT_EQ(m_device.CountPixels(label, RGB(0, 0, 0)), 0);
}

TEST_F(ComboBoxTest, SearchesGoRoundTheListAndIgnoreCase)
{
    Open(CBS_DROPDOWNLIST);
    // A search from -1 starts at the first row. As a prefix, "heart" already fits Hearts in row 2,
    // while the exact search passes on to row 4.
    EXPECT_EQ(Send(m_combo, CB_FINDSTRING, -1, ToParam(u"heart")), 2);
    EXPECT_EQ(Send(m_combo, CB_FINDSTRINGEXACT, -1, ToParam(u"heart")), 4);
    // Starts after row 3 and goes round past the end to Diamonds in row 1. The failed search that
    // follows leaves this choice alone.
    EXPECT_EQ(Send(m_combo, CB_SELECTSTRING, 3, ToParam(u"d")), 1);
    EXPECT_EQ(Send(m_combo, CB_SELECTSTRING, -1, ToParam(u"Jokers")), CB_ERR);
    EXPECT_EQ(TextOf(m_combo), u"Diamonds");

    // Four rows remain. The deleted row was the chosen one, so the box is left without text.
    EXPECT_EQ(Send(m_combo, CB_DELETESTRING, 1), 4);
    EXPECT_EQ(TextOf(m_combo), u"");
    EXPECT_EQ(Send(m_combo, CB_GETEDITSEL), CB_ERR);
}

TEST_F(ComboBoxTest, AnEditableBoxTakesTypingAsWellAsChoices)
{
    Open(CBS_DROPDOWN);
    // The focus given to an editable box passes on to the edit field inside it.
    EXPECT_EQ(GetFocus(), GetWindow(m_combo, GW_CHILD));
    m_user.PressKey(VK_DOWN);
    EXPECT_EQ(TextOf(m_combo), u"Diamonds");
    EXPECT_EQ(Send(m_combo, CB_GETCURSEL), 1);

    Send(m_combo, CB_LIMITTEXT, 5);
    // Typing replaces the selected text and stops at five characters, giving "Joker". Cutting
    // positions 1 to 3 takes out "ok" and leaves "Jer".
    m_user.Type(u"Jokers");
    EXPECT_EQ(Send(m_combo, CB_GETCURSEL), CB_ERR);
    Send(m_combo, CB_SETEDITSEL, 0, MAKELPARAM(1, 3));
    Send(m_combo, WM_CUT);
    EXPECT_EQ(TextOf(m_combo), u"Jer");

    // Ten pixels from the right edge of the 200 wide box is its arrow, which drops the list;
    // elsewhere the tap would go to the edit field.
    m_user.Tap(m_combo, {190, 10});
    m_user.Tap(OnLine(2));
    EXPECT_EQ(TextOf(m_combo), u"Hearts");
    EXPECT_EQ(Send(m_combo, CB_GETEDITSEL), MAKELONG(0, 6));
}

} // namespace
