// What the dialog framework offers beyond the use that the program's own dialogs make of it.
#include "platform/controls.h"
#include "platform/shell.h"
#include "shell/dialogs/html_view_dlg.h"
#include "shell/framework/tab_sheet.h"
#include "shell/startup.h"
#include "tests/shell/program_fixture.h"
#include "window/scaling.h"

namespace {

using testing::ElementsAre;

// Uses a real page template but replaces the page's behaviour by notes in a log that it shares
// with the sheet, so the order of calls across pages can be checked.
struct Page : CSheetPage {
    Page(CPageSheet& sheet, UINT templateId, std::vector<std::string>& calls, std::string pageName)
        : CSheetPage(sheet, templateId), log(calls), name(std::move(pageName))
    {
    }

    // Set by the test to make the page refuse OK.
    bool Validate(bool) override { return isValid; }
    void OnSetActive() override { log.push_back("enter " + name); }
    void OnKillActive() override { log.push_back("leave " + name); }
    void OnHelp() override { log.push_back("help " + name); }

    std::vector<std::string>& log;
    std::string name;
    bool isValid = true;
};

// A sheet with two such pages that lets a test forbid Cancel and records when the choices would be
// applied.
struct Sheet : CTabSheet {
    Sheet() : CTabSheet(IDS_OPTIONS, 0, IDR_OK_CANCEL_BAR, IDR_OK_CANCEL_BAR) {}

    void CreatePages() override
    {
        AddPage(IDS_GAME_PAGE, std::make_unique<Page>(*this, IDD_GAME_PAGE, log, "first"));
        AddPage(IDS_INTERFACE_PAGE,
                std::make_unique<Page>(*this, IDD_INTERFACE_PAGE, log, "second"));
    }

    void ApplyPages() override { log.push_back("apply"); }
    void OnCancelQuery(bool& proceed) override { proceed = mayCancel; }
    // The cast holds because CreatePages() adds nothing but Page objects. It must have run first,
    // so this is usable only once the dialog is open.
    Page& Second() { return *static_cast<Page*>(m_pages.GetAt(1)); }

    std::vector<std::string> log;
    bool mayCancel = true;
};

// A form that is longer than the room that the input panel leaves it in landscape.
struct LongForm : CFramedDialog {
    LongForm()
        : CFramedDialog(IDD_INTERFACE_PAGE, IDS_OPTIONS, 0, IDR_OK_CANCEL_BAR, IDR_OK_CANCEL_BAR)
    {
    }

    bool IsScrollable() const override { return true; }
};

// The program's window without its message loop, so that a test can run a dialog of its own.
template <class Dialog>
class DialogOfItsOwn : public ProgramTest {
protected:
    // The preference is stored before InitInstance(), so that the program comes up with a game on
    // the table and not with the chooser.
    DialogOfItsOwn()
    {
        StorePreference(u"curSolId", kKlondike);
        InitInstance(GetModuleHandleW(nullptr), SW_SHOWNORMAL);
    }

    // The order matters: the function given to the user refers to this fixture and its dialog, so
    // the user ends first, then the dialog, and the program's window last.
    ~DialogOfItsOwn() override
    {
        user.reset();
        dialog.reset();
        ExitInstance();
    }

    // DoModal() returns only when the dialog is closed, so it runs on the simulated user's side
    // while the test goes on. Until then result stays empty, which is how a test can tell that the
    // dialog is still open.
    template <class... Arguments>
    void Open(Arguments&&... arguments)
    {
        dialog.emplace(std::forward<Arguments>(arguments)...);
        user->Run([this] { result = dialog->DoModal(*g_pMainWnd); });
    }

    std::optional<Dialog> dialog;
    std::optional<int> result;
};

class FramedDialog : public DialogOfItsOwn<Sheet> {
protected:
    // The sheet needs no arguments, so every test here begins with it open on its first page.
    FramedDialog() { Open(); }
};

TEST_F(FramedDialog, TheContentLiesUnderATitleAndASeparator)
{
    const CeRect frame = WindowRectOf(GetActiveWindow());
    EXPECT_EQ(DialogTitle(), u"Options");
    EXPECT_GT(
        device->CountPixels(WindowRectOf(Control(IDC_FRAME_TITLE)), GetSysColor(COLOR_HIGHLIGHT)),
        0);
    // The title takes 24 units and the line below it one more; the content has to start right
    // where the line ends and fill the rest of the frame.
    const CeRect separator(0, frame.top + SCALEY(24), frame.right, frame.top + SCALEY(25));
    EXPECT_THAT(device->Pixels(separator), testing::Each(RGB(0, 0, 0)));
    EXPECT_EQ(WindowRectOf(*dialog), CeRect(0, separator.bottom, frame.right, frame.bottom));
}

TEST_F(FramedDialog, TheContentCanRefuseOkAndCancel)
{
    // The second page is not the one shown, so OK has to ask the hidden pages as well.
    dialog->Second().isValid = dialog->mayCancel = false;
    TapBarButton(IDOK);
    TapBarButton(IDCANCEL);
    user->PressKey(VK_ESCAPE);
    EXPECT_EQ(result, std::nullopt);

    // Cancel is still forbidden here, which must not keep OK from closing the dialog.
    dialog->Second().isValid = true;
    TapTopBarOk();
    EXPECT_EQ(result, IDOK);
    // One "apply" only: the refused OK must not have applied anything, and closing does not leave
    // the page.
    EXPECT_THAT(dialog->log, ElementsAre("enter first", "apply"));
    EXPECT_TRUE(IsPlaying());
}

TEST_F(FramedDialog, ThePageMenuSwitchesPagesAndHelpGoesToTheOneShown)
{
    // Posted, not sent, because a sent message would not return while the menu waits for the keys
    // that follow. End then picks the last entry, the second page.
    PostMessageW(GetActiveWindow(), WM_COMMAND, IDC_FRAME_PICTURE, 0);
    user->PressKey(VK_END);
    user->PressKey(VK_RETURN);
    // This page is already shown, so the call must add neither a "leave" nor an "enter" to the
    // log.
    dialog->SetActivePage(&dialog->Second());
    SendMessageW(GetActiveWindow(), WM_HELP, 0, 0);
    EXPECT_THAT(dialog->log,
                ElementsAre("enter first", "leave first", "enter second", "help second"));
    EXPECT_TRUE(dialog->Second().IsWindowVisible());
    EXPECT_FALSE(IsWindowVisible(Control(IDC_TIMED_GAME)));
}

class ScrollingFramedDialog : public DialogOfItsOwn<LongForm> {
protected:
    ScrollingFramedDialog()
    {
        // The screen is turned before the dialog opens, so that it is laid out for landscape from
        // the start.
        user->Send(input::ScreenRotated{});
        Open();
    }

    static bool Scrolls(HWND window) { return GetWindowLongW(window, GWL_STYLE) & WS_VSCROLL; }
};

TEST_F(ScrollingFramedDialog, TheInputPanelBringsAScrollBarThatKeepsTheFocusInSight)
{
    const HWND frame = GetActiveWindow();
    const HWND lowest = Control(IDC_SOFTKEY_MENU);
    const int unscrolledTop = WindowRectOf(lowest).top;
    // The range's page is a pixel longer than the dialog at 96 dots per inch, and two at 192.
    const auto marginBelow = [&] {
        return WindowRectOf(*dialog).bottom - WindowRectOf(lowest).bottom;
    };
    // Gives the check box the focus and ticks it, which the space bar undoes further down.
    user->Tap(lowest);
    EXPECT_FALSE(Scrolls(*dialog));
    // Without the input panel the frame ends 26 units above the bottom of the screen.
    EXPECT_EQ(WindowRectOf(frame).bottom, GetSystemMetrics(SM_CYSCREEN) - SCALEY(26));

    user->Send(input::InputPanelChanged{true});
    SIPINFO panel{.cbSize = sizeof panel};
    SHSipInfo(SPI_GETSIPINFO, 0, &panel, 0);
    // With the panel up the frame has to end where the system says that the visible part of the
    // desktop ends.
    EXPECT_EQ(WindowRectOf(frame).bottom, panel.rcVisibleDesktop.bottom);
    EXPECT_EQ(WindowRectOf(*dialog).bottom, WindowRectOf(frame).bottom);
    ASSERT_TRUE(Scrolls(*dialog));
    // The focused control was scrolled into sight with 8 units below it. The tolerance is
    // SCALEY(1) - 1, that is 0 pixels at 96 dots per inch and 1 at 192.
    EXPECT_NEAR(marginBelow(), SCALEY(8), SCALEY(1) - 1);
    user->PressKey(VK_SPACE);
    EXPECT_EQ(SendMessageW(lowest, BM_GETCHECK, 0, 0), BST_UNCHECKED) << "typed into the focus";

    const POINT inside = WindowRectOf(*dialog).CenterPoint();
    // Many more notches than the form is long, in both directions, so the position must stop at
    // each end of the range.
    user->Send(input::Wheel{inside, 20});
    EXPECT_EQ(WindowRectOf(lowest).top, unscrolledTop);
    user->Send(input::Wheel{inside, -20});
    EXPECT_NEAR(marginBelow(), SCALEY(8), SCALEY(1) - 1) << "no further than the controls reach";

    // Once the panel is gone the form fits again: the scroll bar goes and the controls must return
    // to their first place, not stay scrolled.
    user->Send(input::InputPanelChanged{false});
    EXPECT_FALSE(Scrolls(*dialog));
    EXPECT_EQ(WindowRectOf(lowest).top, unscrolledTop);
    EXPECT_EQ(WindowRectOf(frame).bottom, GetSystemMetrics(SM_CYSCREEN) - SCALEY(26));
}

using Viewer = DialogOfItsOwn<CHtmlViewDlg>;

TEST_F(Viewer, FillsItsContentWhereverTheInputPanelIsAndClosesWithItsKey)
{
    Open(IDS_GAME_RULES, CStr(u"<b>Object</b><br>To move all the cards to the foundations."));
    const HWND frame = GetActiveWindow();
    const HWND viewer = GetFocus();
    // The viewer has the focus from the start, so the keys go to the text and not to the frame.
    ASSERT_TRUE(dialog->IsChild(viewer));
    // Up first and then down again, so that the viewer has to shrink and also to grow back with
    // its dialog.
    for (const bool panelIsUp : {true, false}) {
        user->Send(input::InputPanelChanged{panelIsUp});
        EXPECT_EQ(WindowRectOf(viewer), WindowRectOf(*dialog));
        EXPECT_EQ(WindowRectOf(viewer).bottom, WindowRectOf(frame).bottom);
    }
    user->PressKey(VK_DOWN);
    TapBarButton(IDOK);
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(IsPlaying());
}

TEST_F(Viewer, ShowsAnEmptyPageForAnEmptyText)
{
    Open(IDS_GAME_RULES, CStr());
    const auto page = device->Pixels(WindowRectOf(GetFocus()));
    // Ends the test here if nothing was read, as front() needs at least one pixel.
    ASSERT_FALSE(page.empty());
    // Comparing with the first pixel asks for one even colour without fixing which.
    EXPECT_THAT(page, testing::Each(page.front()));
}

} // namespace
