/*
 * Shows a loaded text and ends on any of the commands it was given, keeping the chosen one for
 * GetResult. Other commands go to the base class.
 */
#include "shell/dialogs/message_dlg.h"

#include "resources/resource.h"
#include "shell/texts.h"

#include <algorithm>

CMessageDlg::CMessageDlg(UINT titleId, UINT textId, UINT menuBarId, UINT menuBarId2,
                         std::span<const UINT> commandIds)
    : CFramedDialog(IDD_MESSAGE, titleId, IconBarBitmapId(), menuBarId, menuBarId2),
      m_strText(LoadText(textId)), m_pCommandIds(commandIds.begin(), commandIds.end())
{
}

int CMessageDlg::OnInitDialog()
{
    CFramedDialog::OnInitDialog();
    SetDlgItemTextW(IDC_MESSAGE, m_strText.GetString());
    return FALSE;
}

int CMessageDlg::OnCommand(WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    bHandled = std::ranges::find(m_pCommandIds, LOWORD(wParam)) != m_pCommandIds.end();
    if (!bHandled)
        return CFramedDialog::OnCommand(wParam, lParam, bHandled);
    // Stored before the dialog ends; the 0 passed to EndDialog is not the answer.
    m_nResult = LOWORD(wParam);
    EndDialog(0);
    return 0;
}
