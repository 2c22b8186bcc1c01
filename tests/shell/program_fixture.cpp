/*
 * Runs the program on a simulated device and steers it with keys, taps and posted commands.
 * PowerOn replaces the device, Launch or Start then enters WinMain, and Quit expects it to return.
 * The data folder outlives the device, so what one run stores is there for the next. Most helpers
 * act on the active window, so their effect depends on which dialog is open.
 */
#include "tests/shell/program_fixture.h"

#include "platform/common_controls.h"
#include "platform/dialogs.h"
#include "platform/menu_bar.h"
#include "platform/windows/menu_bar_dock.h"
#include "shell/startup.h"
#include "tests/support/scaled_device.h"
#include "window/scaling.h"

namespace {

HWND FindDescendant(HWND parent, int id)
{
    for (const HWND child : ChildWindowsOf(parent)) {
        // A child is tested before its own descendants, and the first match wins if an id occurs
        // twice.
        if (const HWND found = GetDlgCtrlID(child) == id ? child : FindDescendant(child, id))
            return found;
    }
    return nullptr;
}

} // namespace

void ProgramTest::PowerOn(TestDeviceOptions options)
{
    // The user works on the device and so goes first. The window library is reset while neither
    // exists.
    user.reset();
    device.reset();
    ResetWindowLibrary();
    options.dataFolder = options.dataFolder.empty() ? dataFolder.Path() : options.dataFolder;
    device.emplace(std::move(options));
    user.emplace(*device);
    exitCode.reset();
}

void ProgramTest::Launch()
{
    // The exit code is set only when WinMain returns, so it stays empty while the program runs.
    user->Run(
        [this] { exitCode = WinMain(GetModuleHandleW(nullptr), nullptr, u"", SW_SHOWNORMAL); });
}

void ProgramTest::Start()
{
    Launch();
    user->Wait(100ms);
}

void ProgramTest::Quit()
{
    user->Send(input::CloseRequested{});
    // An empty exit code fails here too, which catches a program that has not ended.
    EXPECT_EQ(exitCode, 0);
}

void ProgramTest::QuitAndStart()
{
    Quit();
    PowerOn();
    Start();
}

void ProgramTest::StartDeal(int game, DWORD dealNumber, PlayMode mode)
{
    // The program reads these on starting, so they must be stored before it.
    StorePreference(u"curSolId", game);
    StorePreference(u"playMode", mode);
    Start();
    ASSERT_EQ(Prefs().curSolId, game);
    ASSERT_EQ(Prefs().playMode, mode);
    // The deal number is set in the running program, and Restart then deals it.
    Prefs().curGameNumber = dealNumber;
    PostMessageW(*g_pMainWnd, WM_COMMAND, IDM_RESTART, 0);
    user->Settle();
    // Must follow the restart, which can itself count the first deal as played.
    ClearGameStatistics();
    user->Wait(100ms);
}

void ProgramTest::StartKlondike(PlayMode mode)
{
    StartDeal(kKlondike, KlondikeLine().dealNumber, mode);
}

void ProgramTest::Play(std::span<const LineMove> moves)
{
    for (const LineMove& move : moves)
        Player().Play(move, Prefs().playMode);
}

void ProgramTest::TapStock()
{
    // With the other fields at their defaults, the tap goes to the stock.
    Player().Play({.isTap = true}, Prefs().playMode);
}

void ProgramTest::Choose(MenuItem item)
{
    user->PressKey(VK_F2);
    user->PressKey(VK_HOME);
    // The enumerator's value is the number of steps: BestTimes is 4, so Down is pressed four
    // times.
    for (int step = 0; step < static_cast<int>(item); ++step)
        user->PressKey(VK_DOWN);
    user->PressKey(VK_RETURN);
}

void ProgramTest::TapBarButton(int command)
{
    const HWND bar = platform::MenuBarOf(GetActiveWindow());
    CeRect button;
    // A button is found by index, so the command is translated first. The assertion fails if the
    // bar has no such button.
    ASSERT_TRUE(SendMessageW(bar, TB_GETITEMRECT, SendMessageW(bar, TB_COMMANDTOINDEX, command, 0),
                             ToParam(&button)));
    user->Tap(bar, button.CenterPoint());
}

void ProgramTest::TapTopBarOk()
{
    user->Tap(POINT{GetSystemMetrics(SM_CXSCREEN) - SCALEX(13), SCALEY(13)});
}

void ProgramTest::TapListRow(int id, int row)
{
    CeRect place;
    // The game list is longer than its window may show, so the row is scrolled into view before
    // its place is asked for.
    if (id == IDC_GAME_LIST)
        SendMessageW(Control(id), LB_SETTOPINDEX, row, 0);
    ASSERT_TRUE(IsWindowVisible(Control(id)));
    // On entry, the list view reads from the rectangle's left which part is wanted; 0 means the
    // whole row.
    SendMessageW(Control(id), id == IDC_GAME_LIST ? LB_GETITEMRECT : LVM_GETITEMRECT, row,
                 ToParam(&place));
    user->Tap(Control(id), place.CenterPoint());
}

HWND ProgramTest::Control(int id)
{
    return FindDescendant(GetActiveWindow(), id);
}

std::u16string ProgramTest::ControlText(int id)
{
    return TextOf(Control(id));
}

std::vector<std::vector<WORD>> ProgramTest::Table()
{
    // Copies the cards, so a table kept by a test does not change with later moves.
    std::vector<std::vector<WORD>> piles;
    for (WORD pile = 0; pile < Engine().Piles().size(); ++pile)
        piles.push_back(Engine().CardsIn(pile));
    return piles;
}

GameStatistics ProgramTest::Statistics()
{
    GameStatistics statistics;
    // Loaded anew at each call, so the tests see what was stored.
    LoadGameStatistics(statistics);
    return statistics;
}
