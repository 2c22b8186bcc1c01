/*
 * Fills the dialog's controls once, after the base class has set the dialog up. The font and the
 * logo are made here and kept as members while the controls use them.
 */
#include "shell/dialogs/about_dlg.h"

#include "appstate/app_state.h"
#include "gamefield/pictures.h"
#include "platform/controls.h"
#include "resources/resource.h"
#include "shell/texts.h"

CAboutDlg::CAboutDlg() : CFramedDialog(IDD_ABOUT, IDS_ABOUT, IDR_CLOSE_BAR) {}

int CAboutDlg::OnInitDialog()
{
    CFramedDialog::OnInitDialog();
    FillControls();
    return FALSE;
}

void CAboutDlg::FillControls()
{
    m_productFont = CreateHeadingFont();
    // The control does not take ownership of the font, and neither does the picture control below
    // of its bitmap.
    SendDlgItemMessageW(IDC_PRODUCT, WM_SETFONT, ToParam(m_productFont.get()), FALSE);
    SetDlgItemTextW(IDC_PRODUCT, LoadText(IDS_APP_TITLE).GetString());
    SetDlgItemTextW(IDC_VERSION, u"v.1.19");
    SetDlgItemTextW(IDC_NOTICE, u"25 patience games by");
    SetDlgItemTextW(IDC_MAKER, u"Tolvex Software");

    m_logo.reset(LoadBitmapW(g_hInst, MAKEINTRESOURCE(PictureId(IDB_LOGO_HIGH, IDB_LOGO_LOW))));
    SendDlgItemMessageW(IDC_LOGO, STM_SETIMAGE, IMAGE_BITMAP, ToParam(m_logo.get()));
}
