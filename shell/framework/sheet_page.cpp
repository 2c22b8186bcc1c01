/*
 * Creates a sheet's page as a hidden child dialog and refits its scrolling whenever it is resized.
 * OnMessage answers vertical scrolling and control colours itself and passes the rest to CeDialog.
 */
#include "shell/framework/sheet_page.h"

#include "appstate/app_state.h"
#include "shell/framework/control_colors.h"
#include "shell/framework/dialog_scrolling.h"
#include "shell/framework/page_sheet.h"
#include "window/geometry.h"

CSheetPage::CSheetPage(CPageSheet& sheet, UINT templateId)
    : m_hTitleFont(sheet.TitleFont()), m_pSheet(&sheet), m_nTemplateId(templateId)
{
    // Virtual calls made on the object during Create still reach CSheetPage's versions, not a
    // derived page's overrides.
    if (Create(m_nTemplateId, *m_pSheet, g_hInst))
        ShowWindow(SW_HIDE);
}

void CSheetPage::OnSize(UINT, int, int, bool&)
{
    UnscrollChildren(*this);
    // A page that is not scrollable is only unscrolled.
    if (IsScrollable() && FitScrollRange(*this, ClientRectOf(*this).Height()))
        ScrollFocusIntoView(*this);
}

LRESULT CSheetPage::OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    if (uMsg == WM_VSCROLL) {
        OnVScroll(LOWORD(wParam), GetScrollPos(SB_VERT), HIWORD(wParam), bHandled);
        return 0;
    }
    if (const auto brush = RouteControlColor(*this, uMsg, wParam, lParam, bHandled))
        return *brush;
    return CeDialog::OnMessage(uMsg, wParam, lParam, bHandled);
}

void CSheetPage::OnVScroll(UINT request, int position, int thumbPosition, bool& bHandled)
{
    ScrollByRequest(*this, request, position, thumbPosition);
    bHandled = true;
}
