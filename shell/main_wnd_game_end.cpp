// The check after every move and deal: is the game won, stuck or out of time?
#include "appstate/play_time.h"
#include "engine/sol_engine.h"
#include "resources/resource.h"
#include "shell/dialogs/best_times_dlg.h"
#include "shell/dialogs/message_dlg.h"
#include "shell/dialogs/winner_name_dlg.h"
#include "shell/main_wnd.h"
#include "shell/statistics.h"

// The order matters: a finished game may have no move left and must not count as lost, and a stuck
// game is reported as lost even if its time is up as well.
void CMainWnd::CheckGame()
{
    if (m_pEngine->IsFinished()) {
        OnWon();
    } else {
        if (IsPlayedByKeys())
            RedrawWithCursor();
        if (!m_pEngine->FindMove(0))
            OnLost();
        else if (IsTimeUp())
            OnTimeUp();
    }
    // The position may have changed, so hints start again from the first move.
    m_nHint = 0;
}

void CMainWnd::OnWon()
{
    BestTimesTable bestTimes;
    LoadBestTimes(bestTimes);
    // Adds the seconds since the last tick before the time is recorded and compared.
    CountSeconds();
    RecordGameStatistics(true, m_nElapsed);
    // The name is asked for only when the time is good enough, and cancelling leaves the table as
    // it was.
    if (IsBestTime(bestTimes, m_nElapsed) && CWinnerNameDlg().DoModal(m_hWnd) == IDOK) {
        AddBestTime(bestTimes, m_prefs.lastEnteredName, m_nElapsed);
        CBestTimesDlg().DoModal(m_hWnd);
    }
    NewDeal(0, true);
}

void CMainWnd::OnLost()
{
    const int answer = AskHowToGoOn(IDS_LOSE_TITLE, IDS_LOSE_TEXT, IDR_LOSE_BAR,
                                    {IDM_NEW_GAME, IDM_RESTART, IDM_UNDO});
    if (answer == IDM_UNDO) {
        // AskHowToGoOn leaves the clock paused. A new deal restarts it, but an undo does not.
        ResumeClock();
        // If nothing can be undone, the game is recorded as lost and the answer, not being
        // IDM_RESTART, leads to a new deal.
        if (UndoMove())
            return;
    }
    RecordGameStatistics(false, m_nElapsed);
    DealAgain(answer);
}

void CMainWnd::OnTimeUp()
{
    // Records the limit itself, not the time counted: 10 minutes give 600 seconds.
    RecordGameStatistics(false, m_prefs.timeLimit * kSecondsPerMinute);
    DealAgain(AskHowToGoOn(IDS_TIME_UP_TITLE, IDS_TIME_UP_TEXT, IDR_TIME_UP_BAR,
                           {IDM_NEW_GAME, IDM_RESTART}));
}

int CMainWnd::AskHowToGoOn(UINT titleId, UINT textId, UINT menuBarId,
                           std::initializer_list<UINT> commands)
{
    PauseClock();
    CMessageDlg dialog(titleId, textId, menuBarId, menuBarId, commands);
    dialog.DoModal(m_hWnd);
    return dialog.GetResult();
}

// Whatever is not Restart means New Game.
void CMainWnd::DealAgain(int command)
{
    if (command == IDM_RESTART)
        RestartGame();
    else
        NewDeal(0, true);
}
