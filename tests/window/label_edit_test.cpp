/*
 * Puts a CeLabelEdit over real edit and combo controls and works them with a simulated stylus and
 * keyboard. A helper creates the child in the parent window and hands it to the label through
 * Subsume; the tests then sample pixels, read the window region and compare the LEN_ codes that
 * reached the parent. Those codes pile up in the parent until TakeCodes empties the list, so an
 * expectation covers just what happened since the previous take.
 */
#include "platform/controls.h"
#include "platform/gdi_guards.h"
#include "tests/window/window_test.h"
#include "window/label_edit.h"

namespace {

class LabelEdit : public WindowTest {
protected:
    void TakeOverEdit(bool keepStyle = false, bool reserveBottom = false)
    {
        m_label.Subsume(AddChild(WC_EDIT, {10, 10, 210, 50}, WS_BORDER, IDC_NAME), nullptr,
                        keepStyle, reserveBottom);
        m_user.Settle();
    }

    void TakeOverCombo()
    {
        m_label.SetType(CeLabelEdit::Combo);
        m_label.Subsume(AddChild(WC_COMBOBOX, {10, 10, 210, 150}, CBS_DROPDOWN, IDC_NAME), nullptr,
                        false, false);
        m_user.Settle();
    }

    // Samples one pixel of the control's top edge: both helpers place the child at 10, 10 with a
    // width of 200, so 50, 10 lies on its first row.
    bool ShowsFrame() const { return ColorAt({50, 10}) != kWhite; }

    CeRect Region() const
    {
        // GetWindowRgn copies into a region that must exist already, so an empty one is made to
        // receive it.
        const OwnedRegion region(CreateRectRgn(0, 0, 0, 0));
        m_label.GetWindowRgn(region.get());
        CeRect bounds;
        GetRgnBox(region.get(), &bounds);
        return bounds;
    }

    // Without the control's own notifications.
    std::vector<UINT> TakeCodes()
    {
        std::vector<UINT> codes;
        // TakeCommands empties the parent's list, so the commands filtered out here are gone as
        // well.
        for (const WPARAM command : m_parent.TakeCommands()) {
            if (LOWORD(command) == IDC_NAME && HIWORD(command) >= LEN_SETFOCUS &&
                HIWORD(command) <= LEN_KILLFOCUS)
                codes.push_back(HIWORD(command));
        }
        return codes;
    }

    CeLabelEdit m_label;
};

} // namespace

TEST_F(LabelEdit, ShowsItsFrameOnlyWhileItHasTheFocus)
{
    EXPECT_FALSE(m_label.Subsume(nullptr, nullptr, false, false));
    TakeOverEdit();
    EXPECT_FALSE(ShowsFrame());

    m_user.Tap(m_label);
    m_user.Type(u"Ada");
    EXPECT_TRUE(ShowsFrame());
    EXPECT_EQ(TextOf(m_label), u"Ada");

    m_parent.SetFocus();
    m_user.Settle();
    EXPECT_FALSE(ShowsFrame());
    EXPECT_THAT(TakeCodes(), ElementsAre(LEN_CLICKED, LEN_SETFOCUS, LEN_KILLFOCUS));
}

TEST_F(LabelEdit, AKeptStyleStillNotifies)
{
    TakeOverEdit(true);
    EXPECT_TRUE(ShowsFrame());
    m_user.Tap(m_label);
    EXPECT_THAT(TakeCodes(), ElementsAre(LEN_CLICKED, LEN_SETFOCUS));
}

TEST_F(LabelEdit, TheRegionReservesTheBottomAndFollowsAResize)
{
    const int border = g_HIDPI_BorderPixels;
    TakeOverEdit(false, true);
    // The control is 200 by 40. With a border of 1 the region is 1, 1, 199, 38: one border off
    // each side and a second one off the bottom.
    EXPECT_EQ(Region(), CeRect(border, border, 200 - border, 40 - 2 * border));

    m_label.MoveWindow(10, 10, 100, 60, TRUE);
    const CeSize client = ClientRectOf(m_label).Size();
    EXPECT_EQ(Region(), CeRect(border, border, client.cx - border, client.cy - 2 * border));
}

TEST_F(LabelEdit, TheParentCanKeepATapFromTheControl)
{
    TakeOverEdit();
    // The parent now answers this code with a nonzero result, which stops the tap from giving the
    // control the focus.
    m_parent.vetoedCode = LEN_CLICKED;
    m_user.Tap(m_label);
    EXPECT_NE(GetFocus(), m_label);
}

TEST_F(LabelEdit, TypingReplacesTheSelectionUnlessReadOnly)
{
    TakeOverEdit();
    m_label.SetWindowTextW(u"old");
    m_label.SetFocus();
    m_label.SelectAll();
    m_user.Type(u"a");
    m_label.SetReadOnly(true);
    m_user.Type(u"b");
    EXPECT_EQ(TextOf(m_label), u"a");
}

TEST_F(LabelEdit, ACombosLookFollowsItsInnerField)
{
    TakeOverCombo();
    EXPECT_FALSE(ShowsFrame());
    m_user.Tap(m_label.GetWindow(GW_CHILD));
    EXPECT_TRUE(ShowsFrame());
    // Unlike the plain edit, the combo reports no LEN_SETFOCUS after the tap.
    EXPECT_THAT(TakeCodes(), ElementsAre(LEN_CLICKED));

    m_parent.SetFocus();
    m_user.Settle();
    EXPECT_FALSE(ShowsFrame());
    EXPECT_THAT(TakeCodes(), ElementsAre(LEN_KILLFOCUS));
}

TEST_F(LabelEdit, ATapOnTheArrowIsNotAlsoAClick)
{
    TakeOverCombo();
    m_user.Tap(m_label, {ClientRectOf(m_label).right - 6, 8});
    const auto codes = TakeCodes();
    EXPECT_EQ(std::ranges::count(codes, LEN_ARROWCLICKED), 1);
    EXPECT_EQ(std::ranges::count(codes, LEN_CLICKED), 0);
}

TEST_F(LabelEdit, TheMessageParentMayAnswerTheDialogCodeOfVisibleControls)
{
    m_label.SetHandleDlgCode(false);
    TakeOverCombo();
    const HWND field = m_label.GetWindow(GW_CHILD);
    const auto codeOf = [](HWND window) { return SendMessageW(window, WM_GETDLGCODE, 0, 0); };
    const LRESULT ownCode = codeOf(field);
    EXPECT_NE(ownCode, 0);

    ParentWindow other;
    CreateChild(other, {});
    // A zero leaves the message unhandled in ParentWindow, so everything but WM_GETDLGCODE keeps
    // its normal course.
    other.onMessage = [](UINT uMsg, WPARAM, LPARAM) {
        return uMsg == WM_GETDLGCODE ? DLGC_WANTALLKEYS : 0;
    };
    m_label.SetParentForMessages(other);
    EXPECT_EQ(codeOf(field), DLGC_WANTALLKEYS);
    EXPECT_EQ(codeOf(m_label), DLGC_WANTALLKEYS);

    // Once the control is hidden the message parent's answer no longer counts, and the field gives
    // its own code again.
    m_label.ShowWindow(SW_HIDE);
    EXPECT_EQ(codeOf(field), ownCode);
    EXPECT_NE(codeOf(m_label), DLGC_WANTALLKEYS);
}
