/*
 * Holds a dialog's own controls as a child window and leaves the modal loop to its CDialogFrame.
 * DoModal runs the frame, which calls CreateInFrame while it initializes, and EndDialog ends the
 * frame. Sizing refits the scroll bar, and OnMessage adds scrolling and control colours to what
 * the base class handles.
 */
#include "shell/framework/framed_dialog.h"

#include "appstate/app_state.h"
#include "appstate/messages.h"
#include "shell/framework/control_colors.h"
#include "shell/framework/dialog_frame.h"
#include "shell/framework/dialog_scrolling.h"

CFramedDialog::CFramedDialog(UINT templateId, UINT titleId, UINT bitmapId, UINT menuBarId,
                             UINT menuBarId2)
    : m_pFrame(std::make_unique<CDialogFrame>(*this, titleId, bitmapId, menuBarId, menuBarId2)),
      m_nTemplateId(templateId)
{
}

CFramedDialog::CFramedDialog(UINT templateId, UINT titleId, UINT menuBarId)
    : CFramedDialog(templateId, titleId, IconBarBitmapId(), menuBarId, menuBarId)
{
}

// Defined here because destroying the unique_ptr needs the complete CDialogFrame, which the header
// only declares.
CFramedDialog::~CFramedDialog() = default;

int CFramedDialog::DoModal(HWND parent)
{
    const int result = m_pFrame->DoModal();
    // The frame is owned by the main window, so a dialog that opened this one has to be activated
    // explicitly. The request for its menu bar is posted and arrives once its own message loop
    // runs.
    if (parent) {
        ::SetActiveWindow(parent);
        ::SetForegroundWindow(parent);
        ::PostMessageW(parent, UM_SHOW_MENU_BAR, 0, 0);
    }
    return result;
}

void CFramedDialog::EndDialog(int result)
{
    m_pFrame->EndDialog(result);
}

int CFramedDialog::OnCommand(WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    if (LOWORD(wParam) != IDHELP)
        return CeDialog::OnCommand(wParam, lParam, bHandled);
    OnHelp();
    bHandled = true;
    return 1;
}

void CFramedDialog::OnSize(UINT, int, int cy, bool&)
{
    // The children must be back in their unscrolled places before they are measured.
    UnscrollChildren(*this);
    if (IsScrollable() && FitScrollRange(*this, cy) && (GetStyle() & WS_VISIBLE))
        ScrollFocusIntoView(*this);
}

LRESULT CFramedDialog::OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    if (uMsg == WM_VSCROLL) {
        ScrollByRequest(*this, LOWORD(wParam), GetScrollPos(SB_VERT), HIWORD(wParam));
        bHandled = true;
        return 0;
    }
    // There is no menu bar before CreateInFrame. The message is not marked as handled here and
    // goes on below.
    if (uMsg == UM_SHOW_MENU_BAR && m_pMenuBar)
        m_pMenuBar->ShowMenuBar(TRUE);
    if (const auto brush = RouteControlColor(*this, uMsg, wParam, lParam, bHandled))
        return *brush;
    return CeDialog::OnMessage(uMsg, wParam, lParam, bHandled);
}

void CFramedDialog::CreateInFrame(HFONT titleFont, CMenuBar* menuBar)
{
    // Both pointers are set before Create, so that they are in place when the new window handles
    // its first messages.
    m_hTitleFont = titleFont;
    m_pMenuBar = menuBar;
    Create(m_nTemplateId, *m_pFrame, g_hInst);
}
