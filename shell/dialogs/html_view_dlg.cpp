/*
 * Loads the HTML control's library, creates the control over the whole client area and hands it
 * the text in one piece. If the library or the control is not to be had, the dialog still opens,
 * but empty. The control is destroyed before the dialog ends.
 */
#include "shell/dialogs/html_view_dlg.h"

#include "appstate/app_state.h"
#include "platform/html_view.h"
#include "resources/resource.h"
#include "shell/texts.h"
#include "window/geometry.h"

#include <utility>

CHtmlViewDlg::CHtmlViewDlg(UINT titleId, const CStr& html)
    : CFramedDialog(IDD_HTML_VIEW, titleId, IDR_CLOSE_BAR), m_strHtml(html)
{
}

CHtmlViewDlg::CHtmlViewDlg(UINT titleId, UINT htmlId) : CHtmlViewDlg(titleId, LoadText(htmlId)) {}

int CHtmlViewDlg::OnInitDialog()
{
    CFramedDialog::OnInitDialog();
    if (CreateViewer()) {
        ::SetFocus(m_hHtmlView);
        FillViewer();
    }
    // FALSE keeps the focus on the viewer, where TRUE would let the system move it.
    return FALSE;
}

void CHtmlViewDlg::EndDialog(int result)
{
    ::DestroyWindow(std::exchange(m_hHtmlView, nullptr));
    CFramedDialog::EndDialog(result);
}

void CHtmlViewDlg::OnSize(UINT nType, int cx, int cy, bool& bHandled)
{
    // A size can arrive before the viewer exists or after EndDialog has cleared its handle.
    if (m_hHtmlView)
        ::SetWindowPos(m_hHtmlView, nullptr, 0, 0, cx, cy, SWP_NOZORDER);
    bHandled = true;
    CFramedDialog::OnSize(nType, cx, cy, bHandled);
}

bool CHtmlViewDlg::CreateViewer()
{
    // The library is held in a member because the viewer's code must stay loaded as long as its
    // window lives.
    m_hHtmlLib.reset(LoadLibraryW(u"Htmlview.dll"));
    if (!m_hHtmlLib || !InitHTMLControl(g_hInst))
        return false;
    const CeRect client = ClientRectOf(*this);
    m_hHtmlView =
        CreateWindowExW(0, WC_HTML, nullptr, WS_CHILD | WS_VISIBLE, client.left, client.top,
                        client.Width(), client.Height(), m_hWnd, nullptr, g_hInst, nullptr);
    return m_hHtmlView != nullptr;
}

void CHtmlViewDlg::FillViewer()
{
    SendMessageW(m_hHtmlView, WM_SETTEXT, 0, ToParam(u""));
    SendMessageW(m_hHtmlView, DTM_ENABLECONTEXTMENU, 0, TRUE);
    // FALSE marks the text as HTML and not as plain text.
    SendMessageW(m_hHtmlView, DTM_ADDTEXTW, FALSE, ToParam(m_strHtml.GetString()));
    SendMessageW(m_hHtmlView, DTM_ENDOFSOURCE, 0, 0);
}
