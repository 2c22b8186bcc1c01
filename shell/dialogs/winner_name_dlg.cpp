/*
 * Offers the last entered name for editing and stores the text on OK.
 */
#include "shell/dialogs/winner_name_dlg.h"

#include "platform/controls.h"
#include "resources/resource.h"
#include "shell/main_wnd.h"

CWinnerNameDlg::CWinnerNameDlg()
    : CFramedDialog(IDD_WINNER_NAME, IDS_CONGRATULATIONS, IDR_OK_CANCEL_BAR)
{
}

int CWinnerNameDlg::OnInitDialog()
{
    CFramedDialog::OnInitDialog();
    const PlayerName& name = g_pMainWnd->m_prefs.lastEnteredName;
    // One place of the array is kept for the terminating zero, so what can be typed fits the
    // buffer that OnOKQuery reads into.
    SendDlgItemMessageW(IDC_WINNER_NAME, EM_LIMITTEXT, name.size() - 1, 0);
    SetDlgItemTextW(IDC_WINNER_NAME, name.data());
    return FALSE;
}

void CWinnerNameDlg::OnOKQuery(bool&)
{
    PlayerName name{};
    SendDlgItemMessageW(IDC_WINNER_NAME, WM_GETTEXT, name.size(), ToParam(name.data()));
    g_pMainWnd->m_prefs.lastEnteredName = name;
}
