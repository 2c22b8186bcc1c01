// What the dialog framework offers beyond the use that the program's own dialogs make of it.
#include "shell/framework/tab_sheet.h"
#include "shell/startup.h"
#include "tests/shell/program_fixture.h"
#include "window/scaling.h"

namespace {

using testing::ElementsAre;

struct Page : CSheetPage {
    Page(CPageSheet& sheet, UINT templateId, std::vector<std::string>& calls, std::string pageName)
        : CSheetPage(sheet, templateId), log(calls), name(std::move(pageName))
    {
    }

    bool Validate(bool) override { return isValid; }
    void OnSetActive() override { log.push_back("enter " + name); }
    void OnKillActive() override { log.push_back("leave " + name); }
    void OnHelp() override { log.push_back("help " + name); }

    std::vector<std::string>& log;
    std::string name;
    bool isValid = true;
};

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
    Page& Second() { return *static_cast<Page*>(m_pages.GetAt(1)); }

    std::vector<std::string> log;
    bool mayCancel = true;
};

// The program's window without its message loop, so that a test can run a dialog of its own.
class FramedDialog : public ProgramTest {
protected:
    FramedDialog()
    {
        StorePreference(u"curSolId", kKlondike);
        InitInstance(GetModuleHandleW(nullptr), SW_SHOWNORMAL);
        sheet.emplace();
        user->Run([this] { result = sheet->DoModal(*g_pMainWnd); });
    }

    ~FramedDialog() override
    {
        user.reset();
        sheet.reset();
        ExitInstance();
    }

    std::optional<Sheet> sheet;
    std::optional<int> result;
};

TEST_F(FramedDialog, TheContentLiesUnderATitleAndASeparator)
{
    const CeRect frame = WindowRectOf(GetActiveWindow());
    EXPECT_EQ(DialogTitle(), u"Options");
    EXPECT_GT(
        device->CountPixels(WindowRectOf(Control(IDC_FRAME_TITLE)), GetSysColor(COLOR_HIGHLIGHT)),
        0);
    const CeRect separator(0, frame.top + SCALEY(24), frame.right, frame.top + SCALEY(25));
    EXPECT_THAT(device->Pixels(separator), testing::Each(RGB(0, 0, 0)));
    EXPECT_EQ(WindowRectOf(*sheet), CeRect(0, separator.bottom, frame.right, frame.bottom));
}

TEST_F(FramedDialog, TheContentCanRefuseOkAndCancel)
{
    sheet->Second().isValid = sheet->mayCancel = false;
    TapBarButton(IDOK);
    TapBarButton(IDCANCEL);
    user->PressKey(VK_ESCAPE);
    EXPECT_EQ(result, std::nullopt);

    sheet->Second().isValid = true;
    TapTopBarOk();
    EXPECT_EQ(result, IDOK);
    EXPECT_THAT(sheet->log, ElementsAre("enter first", "apply"));
    EXPECT_TRUE(IsPlaying());
}

TEST_F(FramedDialog, ThePageMenuSwitchesPagesAndHelpGoesToTheOneShown)
{
    PostMessageW(GetActiveWindow(), WM_COMMAND, IDC_FRAME_PICTURE, 0);
    user->PressKey(VK_END);
    user->PressKey(VK_RETURN);
    sheet->SetActivePage(&sheet->Second());
    SendMessageW(GetActiveWindow(), WM_HELP, 0, 0);
    EXPECT_THAT(sheet->log,
                ElementsAre("enter first", "leave first", "enter second", "help second"));
    EXPECT_TRUE(sheet->Second().IsWindowVisible());
    EXPECT_FALSE(IsWindowVisible(Control(IDC_TIMED_GAME)));
}

} // namespace
