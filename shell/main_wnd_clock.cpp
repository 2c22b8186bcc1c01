// The main window's timer, and the counting of the seconds of play.
#include "appstate/messages.h"
#include "appstate/play_time.h"
#include "gamefield/game_field.h"
#include "platform/runtime.h"
#include "shell/main_wnd.h"

#include <utility>

namespace {

constexpr UINT IDT_GAME_TICK = 1;
constexpr UINT kTickMilliseconds = 50;

} // namespace

void CMainWnd::OnTimer(UINT, bool& bHandled)
{
    bHandled = true;
    // The restored game has been built and drawn by the time the first tick comes.
    if (std::exchange(m_bRestoreToConfirm, false) && HasGame())
        m_pEngine->RestoredGameStands();
    if (!HasGame() && std::exchange(m_bOpenChooser, false))
        SendMessageW(UM_SELECT_GAME, 0, 0);
    if (m_bPaused || !HasGame())
        return;

    if (std::exchange(m_bRebuildGrids, false))
        RedrawWithCursor();
    if (!CountSeconds())
        return;
    if (m_prefs.showTimer && !m_pGameField->IsDragging())
        m_pGameField->Redraw();
    if (IsTimeUp())
        SendMessageW(UM_CHECK_GAME, 0, 0);
}

void CMainWnd::StartTicking()
{
    SetTimer(IDT_GAME_TICK, kTickMilliseconds);
}

void CMainWnd::StopTicking()
{
    KillTimer(IDT_GAME_TICK);
}

void CMainWnd::PauseClock()
{
    m_bPaused = true;
    m_bResync = true;
}

// Lets the clock run, from now and not from the last tick.
void CMainWnd::RestartClock()
{
    m_bPaused = false;
    m_bResync = true;
}

// Tells whether any were added. Neither a pause nor a system clock set backwards adds any.
bool CMainWnd::CountSeconds()
{
    if (m_bPaused)
        return false;
    const std::time_t now = platform::time();
    const std::time_t seconds = now - std::exchange(m_tLast, now);
    if (std::exchange(m_bResync, false) || seconds <= 0)
        return false;
    m_nElapsed += static_cast<DWORD>(seconds);
    return true;
}

bool CMainWnd::IsTimeUp() const
{
    return m_prefs.timedGame && m_nElapsed / kSecondsPerMinute >= m_prefs.timeLimit;
}
