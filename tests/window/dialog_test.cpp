/*
 * Runs dialogs as a user would meet them, with keys, taps and messages, and compares focus, size,
 * pixels and results. The modal tests start DoModal through the simulated user and go on while it
 * runs, so they act on a live dialog and read m_result only after it has ended. The scrolling
 * tests use a modeless form and compare the place of its first control with the scroll bar after
 * each move.
 */
#include "platform/controls.h"
#include "platform/gdi_guards.h"
#include "tests/window/window_test.h"
#include "window/dialog.h"

namespace {

class Form : public CeDialog {
public:
    using CeDialog::CeDialog;
    using CeDialog::m_childMgr;

    BOOL OnInitDialog() override
    {
        // Sent before the base class has finished the initialisation, when a command must not
        // reach OnCommand yet.
        SendMessageW(WM_COMMAND, IDC_AGREE, 0);
        return CeDialog::OnInitDialog();
    }

    int OnCommand(WPARAM wParam, LPARAM, bool& bHandled) override
    {
        if (crashes)
            throw std::runtime_error("failed");
        commands.push_back(wParam);
        // Claims the command, so that the return value becomes the answer to SendMessageW.
        bHandled = true;
        return kAnswer;
    }

    INT_PTR OnCtlColorStatic(HDC, HWND, bool& bHandled) override
    {
        // Without a brush the message counts as unhandled and the label keeps its default colours.
        bHandled = labelBrush != nullptr;
        return ToParam(labelBrush.get());
    }

    static constexpr int kAnswer = 77;
    std::vector<WPARAM> commands;
    bool crashes = false;
    OwnedBrush labelBrush;
};

class Dialog : public WindowTest {
protected:
    ~Dialog() override
    {
        // A test may end while DoModal is still running on m_form, so the run has to finish before
        // the members are destroyed.
        m_form.EndDialog(0);
        m_user.Settle();
    }

    void RunModal(HWND parent = nullptr)
    {
        // The lambda outlives this call, so it takes parent by value. The null template selects
        // the one named in the constructor.
        m_user.Run([this, parent] { m_result = m_form.DoModal(nullptr, parent, nullptr); });
    }

    // The label is found as the window that follows IDC_NAME in the z-order.
    HWND Label() const { return GetWindow(m_form.GetDlgItem(IDC_NAME), GW_HWNDNEXT); }

    Form m_form{IDD_FORM};
    int m_result = 0;
};

class ScrollingDialog : public WindowTest {
protected:
    ScrollingDialog() { m_form.Create(IDD_LONG_FORM, m_parent, nullptr); }

    // How far the content has moved up, which the bar has to agree with.
    int Scrolled() const
    {
        // IDC_NAME stands at the top of the unscrolled form, so a top of -33 means that the
        // content has moved up by 33.
        const int distance = -PlaceOf(m_form.GetDlgItem(IDC_NAME)).top;
        EXPECT_EQ(m_form.GetScrollPos(SB_VERT), distance);
        return distance;
    }

    int ScrollBy(UINT code, int thumb = 0)
    {
        // The thumb position travels in the high word and matters only to the thumb codes.
        m_form.SendMessageW(WM_VSCROLL, MAKEWPARAM(code, thumb), 0);
        return Scrolled();
    }

    void SetHeight(int height) { m_form.MoveWindow(0, 0, SCALEX(200), height, TRUE); }

    const int m_content = SCALEY(650);
    CeDialog m_form;
};

} // namespace

TEST_F(Dialog, AModalRunEndsWithOkOrCancel)
{
    // The second round runs the same object again, which requires the first to have let go of its
    // window.
    for (const auto& [key, result] : {std::pair(VK_RETURN, IDOK), {VK_ESCAPE, IDCANCEL}}) {
        RunModal();
        m_user.PressKey(key);
        EXPECT_FALSE(m_user.ProgramIsRunning());
        EXPECT_EQ(m_result, result);
        EXPECT_EQ(m_form.m_hWnd, nullptr);
    }
}

TEST_F(Dialog, AMissingTemplateFails)
{
    EXPECT_EQ(m_form.DoModal(1234U, m_parent, nullptr), -1);
    EXPECT_FALSE(m_form.Create(1234U, m_parent, nullptr));
    // With no template from the constructor either, a null one leaves nothing to create.
    EXPECT_FALSE(CeDialog().Create(nullptr, m_parent, nullptr));
}

TEST_F(Dialog, IsOwnedByATopLevelWindow)
{
    // Neither a missing parent nor a child window can be the owner as it stands; in both cases
    // m_parent has to take that place.
    for (const HWND parent : {HWND{}, AddChild(WC_STATIC, {})}) {
        RunModal(parent);
        EXPECT_EQ(m_form.GetWindow(GW_OWNER), m_parent);
        m_user.PressKey(VK_ESCAPE);
    }
}

TEST_F(Dialog, CommandsArriveOnlyAfterTheInitialisationAndAreAnswered)
{
    RunModal();
    EXPECT_THAT(m_form.commands, testing::Not(testing::Contains(IDC_AGREE)));
    m_user.Tap(m_form.GetDlgItem(IDC_AGREE));
    EXPECT_THAT(m_form.commands, testing::Contains(IDC_AGREE));
    EXPECT_EQ(m_form.IsDlgButtonChecked(IDC_AGREE), BST_CHECKED);
    EXPECT_EQ(m_form.SendMessageW(WM_COMMAND, IDC_APPLY, 0), Form::kAnswer);
}

TEST_F(Dialog, TappingALabelFocusesTheControlBehindIt)
{
    RunModal();
    m_user.Tap(Label());
    // IsChild is false for the window itself, so the focus must lie in a window inside IDC_CITY.
    EXPECT_TRUE(IsChild(m_form.GetDlgItem(IDC_CITY), GetFocus()));
}

TEST_F(Dialog, TheFocusIsSteppedThroughItsControlsAndWrapsAround)
{
    RunModal();
    const HWND name = m_form.GetDlgItem(IDC_NAME);
    const HWND apply = m_form.GetDlgItem(IDC_APPLY);
    // Going back from the first control wraps to the last one.
    EXPECT_EQ(m_form.GetNextDlgTabItem(name, TRUE), apply);
    m_form.PrevDlgCtrl();
    EXPECT_EQ(GetFocus(), apply);
    m_form.NextDlgCtrl();
    EXPECT_EQ(GetFocus(), name);
}

TEST_F(Dialog, ColoursItsLabelsWithTheHandlersBrush)
{
    // Set before the run, because the label asks for its brush as soon as it is painted.
    m_form.labelBrush.reset(CreateSolidBrush(kRed));
    RunModal();
    // The right and bottom edges are exclusive, so the last pixel inside lies one to the left and
    // one up. It is also clear of the text.
    EXPECT_EQ(m_device.Pixel(WindowRectOf(Label()).BottomRight() - CeSize(1, 1)), kRed);
}

TEST_F(Dialog, FillsTheVisibleDesktopUnlessTheShellSizesIt)
{
    CeRect workArea;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    RunModal();
    EXPECT_EQ(WindowRectOf(m_form).Size(), workArea.Size() - CeSize(1, 1));
    m_user.PressKey(VK_ESCAPE);

    m_form.SetSHInitFlags(SHIDIF_SIZEDLGFULLSCREEN);
    RunModal();
    const CeRect full = WindowRectOf(m_form);
    EXPECT_EQ(full.Width(), workArea.Width());

    const HWND button = m_form.GetDlgItem(IDC_APPLY);
    const int top = PlaceOf(button).top;
    // Only a window that exists can be managed, so this follows RunModal.
    m_form.m_childMgr.Manage(button, CeChildMgr::kAnchorBottom);
    m_user.Send(platform::input::InputPanelChanged{true});
    const int lost = full.Height() - WindowRectOf(m_form).Height();
    EXPECT_GT(lost, 0);
    // An anchored button keeps its distance from the bottom edge: if the dialog lost 80 pixels, a
    // top of 200 would become 120.
    EXPECT_EQ(PlaceOf(button).top, top - lost);
}

TEST_F(Dialog, AModelessOneIgnoresOkAndIsOfferedKeysWhileItExists)
{
    ASSERT_TRUE(m_form.Create(nullptr, m_parent, nullptr));
    m_form.ShowWindow(SW_SHOW);
    m_form.SendMessageW(WM_COMMAND, IDOK, 0);
    m_form.SendMessageW(WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(m_form.IsWindowVisible());

    m_form.GotoDlgCtrl(m_form.GetDlgItem(IDC_AGREE));
    // The message is addressed to the focused control, so the focus has to be placed first.
    MSG tab{GetFocus(), WM_KEYDOWN, VK_TAB};
    EXPECT_TRUE(CeBaseDialog::IsDialogMsg(&tab));
    EXPECT_EQ(GetFocus(), m_form.GetDlgItem(IDC_APPLY));

    m_form.DestroyWindow();
    EXPECT_FALSE(CeBaseDialog::IsDialogMsg(&tab));
}

TEST_F(Dialog, RepeatedCrashesShowOneBoxAndEndTheModalRun)
{
    RunModal();
    // Switched on only now, so that the dialog opens undisturbed.
    m_form.crashes = true;
    // Posted rather than sent, so the exception arises in the dialog's own message loop and not
    // inside this call.
    m_form.PostMessageW(WM_COMMAND, IDC_APPLY, 0);
    m_user.Settle();
    EXPECT_THAT(ActiveBoxText(), testing::ContainsRegex("Form at .* had an internal crash"));
    m_user.PressKey(VK_RETURN);
    EXPECT_FALSE(m_user.ProgramIsRunning());
}

TEST_F(ScrollingDialog, MovesByLinesPagesAndThumbWithinItsContent)
{
    const int page = ClientRectOf(m_form).Height();
    EXPECT_TRUE(m_form.GetStyle() & WS_VSCROLL);
    EXPECT_EQ(ScrollBy(SB_LINEUP), 0);
    // The line step is horizontal in scale, although the movement is vertical.
    EXPECT_EQ(ScrollBy(SB_LINEDOWN), SCALEX(20));
    EXPECT_EQ(ScrollBy(SB_PAGEDOWN), SCALEX(20) + page);
    EXPECT_EQ(ScrollBy(SB_BOTTOM), m_content - page);
    EXPECT_EQ(ScrollBy(SB_LINEDOWN), m_content - page);
    EXPECT_EQ(ScrollBy(SB_PAGEUP), m_content - 2 * page);
    EXPECT_EQ(ScrollBy(SB_THUMBTRACK, 33), 33);
    // Dragging has already moved the content, so the final thumb message changes nothing and 44 is
    // ignored.
    EXPECT_EQ(ScrollBy(SB_THUMBPOSITION, 44), 33);
    EXPECT_EQ(ScrollBy(SB_TOP), 0);
}

TEST_F(ScrollingDialog, GrowingPullsTheContentBackAndEndsTheScrolling)
{
    ScrollBy(SB_BOTTOM);
    // Only 10 pixels remain hidden, so a form scrolled to its end has to come back to a distance
    // of 10.
    SetHeight(m_content - 10);
    EXPECT_EQ(Scrolled(), 10);
    SetHeight(m_content);
    EXPECT_FALSE(m_form.GetStyle() & WS_VSCROLL);
    EXPECT_EQ(ScrollBy(SB_LINEDOWN), 0);
}

TEST_F(ScrollingDialog, TheTopStaysWithinReachAfterARotation)
{
    ScrollBy(SB_BOTTOM);
    m_user.Send(platform::input::ScreenRotated{});
    // The range must follow the new height: unscaled, the end lies at 650 - 150 = 500.
    SetHeight(SCALEY(150));
    EXPECT_EQ(ScrollBy(SB_TOP), 0);
    EXPECT_EQ(ScrollBy(SB_BOTTOM), m_content - SCALEY(150));
}

TEST_F(ScrollingDialog, ARotationLeavesNoBarWhereTheContentFits)
{
    SetHeight(m_content);
    m_user.Send(platform::input::ScreenRotated{});
    SetHeight(m_content + 10);
    EXPECT_FALSE(m_form.GetStyle() & WS_VSCROLL);
}
