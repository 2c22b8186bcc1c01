/*
 * Shows the figures of one game and offers to clear them. The constructor copies the numbers,
 * OnInitDialog writes them into the controls once, and the clear command ends the dialog instead
 * of refreshing the texts.
 */
#include "shell/dialogs/statistics_dlg.h"

#include "appstate/play_time.h"
#include "resources/resource.h"
#include "shell/texts.h"

CStatisticsDlg::CStatisticsDlg(const GameStatistics& statistics)
    : CFramedDialog(IDD_STATISTICS, IDS_STATISTICS, IDR_CLOSE_CLEAR_BAR),
      m_played(statistics.played), m_won(statistics.won), m_totalSeconds(statistics.totalSeconds)
{
}

int CStatisticsDlg::OnInitDialog()
{
    CFramedDialog::OnInitDialog();
    FillTexts();
    return FALSE;
}

int CStatisticsDlg::OnCommand(WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    if (LOWORD(wParam) != IDM_CLEAR)
        return CFramedDialog::OnCommand(wParam, lParam, bHandled);
    if (ShowMessage(m_hWnd, IDS_CLEAR_STATISTICS, IDS_CONFIRMATION, MB_YESNO) == IDYES) {
        ClearGameStatistics();
        EndDialog(0);
    }
    // Answering No also counts as handled; the dialog then just stays open.
    bHandled = true;
    return 0;
}

void CStatisticsDlg::FillTexts()
{
    CStr winRate;
    // Multiplying before dividing keeps the percentage, rounded down: 7 wins in 9 games give 700 /
    // 9 = 77.
    FormatString(winRate, u"%u%%", PerGame(m_won * 100));

    SetDlgItemInt(IDC_GAMES_PLAYED, m_played, FALSE);
    SetDlgItemInt(IDC_GAMES_WON, m_won, FALSE);
    SetDlgItemTextW(IDC_WIN_RATE, winRate.GetString());
    SetDlgItemTextW(IDC_TOTAL_TIME, MinutesAndSeconds(m_totalSeconds).GetString());
    SetDlgItemTextW(IDC_AVERAGE_TIME, MinutesAndSeconds(PerGame(m_totalSeconds)).GetString());
}
