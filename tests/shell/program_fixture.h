// The fixture of the tests that run the whole program, from WinMain, on the headless host.
#pragma once

#include "appstate/registry_key.h"
#include "resources/resource.h"
#include "shell/main_wnd.h"
#include "shell/statistics.h"
#include "tests/support/play/engine_play.h"
#include "tests/support/play/field_player.h"
#include "tests/support/runtime_folder.h"
#include "tests/support/window_queries.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
namespace input = platform::input;

// The places in the icon bar's menu.
enum class MenuItem { NewGame, Restart, SelectSolitaire, Options, BestTimes, Statistics, About };

class ProgramTest : public testing::Test {
protected:
    ProgramTest() { PowerOn(); }

    // A new device with the same data folder, on which the program is not running yet.
    void PowerOn(TestDeviceOptions options = {});
    // Runs the program up to where it waits for its first tick.
    void Launch();
    // Runs the program up to its first ticks.
    void Start();
    // As the host window's close button does.
    void Quit();
    void QuitAndStart();

    // Starts with that game chosen and that deal on the table.
    void StartDeal(int game, DWORD dealNumber, PlayMode mode = PlayMode::DragAndDrop);
    void StartKlondike(PlayMode mode = PlayMode::DragAndDrop);
    void Play(std::span<const LineMove> moves);
    void TapStock();

    void Choose(MenuItem item);
    void TapBarButton(int command);
    void TapTopBarOk();
    void TapListRow(int id, int row);

    template <class T>
    static void StorePreference(const WCHAR* name, const T& value)
    {
        RegistryKey::OpenOrCreate(u"prefs").Write(name, REG_BINARY, value);
    }

    // Among the active window's descendants, hidden ones included.
    static HWND Control(int id);
    static std::u16string ControlText(int id);
    static std::u16string DialogTitle() { return ControlText(IDC_FRAME_TITLE); }
    static bool ChooserIsOpen() { return Control(IDC_GAME_LIST) != nullptr; }
    static bool IsPlaying() { return g_pMainWnd && GetActiveWindow() == *g_pMainWnd; }

    static Preferences& Prefs() { return g_pMainWnd->m_prefs; }
    static CSolEngine& Engine() { return *g_pMainWnd->GetEngine(); }
    static CGameField& Field() { return *g_pMainWnd->GetGameField(); }
    static const WinningLine& KlondikeLine() { return WinningLines()[kKlondike]; }
    static std::vector<std::vector<WORD>> Table();
    static GameStatistics Statistics();

    FieldPlayer Player() { return {*user, Field()}; }

    RuntimeFolder runtimeFolder;
    TemporaryFolder dataFolder;
    std::optional<TestDevice> device;
    std::optional<int> exitCode;
    std::optional<User> user;
};
