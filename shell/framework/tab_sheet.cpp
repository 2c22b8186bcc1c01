/*
 * Runs a paged dialog from a tab control whose tabs stand in the same order as the pages, so that
 * one index serves for tab, page and menu item. OnInitDialog places the tabs, has the pages
 * created and filled, and shows the first. A tapped tab comes in through OnNotify and a choice
 * from the page menu through OnCommand, and both end in SelectPage.
 */
#include "shell/framework/tab_sheet.h"

#include "platform/common_controls.h"
#include "resources/resource.h"
#include "shell/texts.h"
#include "window/geometry.h"
#include "window/scaling.h"

#include <string>

namespace {

constexpr int kTabHeight = 20;
constexpr int kHiddenBorder = 2;
constexpr int kHighResIconPixels = 32;
constexpr int kLongestTitle = 100;
constexpr WPARAM kControlsVersion = 0x20E;

} // namespace

CTabSheet::~CTabSheet()
{
    SendMessageW(m_hTab, TCM_DELETEALLITEMS, 0, 0);
    ::DestroyWindow(m_hTab);
}

int CTabSheet::AddPage(UINT titleId, std::unique_ptr<CSheetPage> page)
{
    // The item's text pointer is not const, so the title needs a writable copy.
    std::u16string title = LoadText(titleId).GetString();
    const TCITEMW tab{.mask = TCIF_TEXT, .pszText = title.data()};
    // Inserting at the current count appends, which keeps the tab at its page's index.
    SendMessageW(m_hTab, TCM_INSERTITEMW, TabCount(), ToParam(&tab));
    return m_pages.Add(page.release());
}

int CTabSheet::OnInitDialog()
{
    m_hTab = GetDlgItem(IDC_TABS);
    PlaceTabs(GetSystemMetrics(SM_CXSCREEN), ClientRectOf(*this).bottom, SCALEY(kTabHeight));
    SendMessageW(m_hTab, CCM_SETVERSION, kControlsVersion, 0);
    CreatePages();
    FillPages();
    // The current page is still kNoPage, so index 0 is not mistaken for a repeat.
    SelectPage(0);
    return FALSE;
}

void CTabSheet::ShowPageMenu(const RECT* button)
{
    // The menu is kept after it closes, because OnCommand takes its presence as the sign that a
    // page command may come.
    m_hPageMenu.reset(CreatePopupMenu());
    for (int index = 0; index < TabCount(); ++index) {
        WCHAR title[kLongestTitle]{};
        TCITEMW tab{.mask = TCIF_TEXT, .pszText = title, .cchTextMax = kLongestTitle};
        SendMessageW(m_hTab, TCM_GETITEMW, index, ToParam(&tab));
        AppendMenuW(m_hPageMenu.get(), MF_STRING, IDM_FIRST_PAGE + index, title);
    }
    TrackPopupMenuEx(m_hPageMenu.get(), TPM_RIGHTALIGN, button->right, button->bottom + 1, m_hWnd,
                     nullptr);
}

void CTabSheet::SelectPage(int index)
{
    if (index == m_nCurPage)
        return;
    CPageSheet::SelectPage(index);
    // Needed when the choice came from the menu. The message raises no TCN_SELCHANGE, so it does
    // not lead back here.
    SendMessageW(m_hTab, TCM_SETCURSEL, index, 0);
    ::BringWindowToTop(m_hTab);
}

int CTabSheet::OnCommand(WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    // IDM_FIRST_PAGE + 2, for example, gives index 2.
    const int index = LOWORD(wParam) - IDM_FIRST_PAGE;
    if (!m_hPageMenu || HIWORD(wParam) != 0 || index < 0 || index >= TabCount())
        return CPageSheet::OnCommand(wParam, lParam, bHandled);
    SelectPage(index);
    m_hPageMenu.reset();
    bHandled = true;
    return 0;
}

LRESULT CTabSheet::OnNotify(int idCtrl, NMHDR* pnmh, bool& bHandled)
{
    if (pnmh->code != TCN_SELCHANGE)
        return CPageSheet::OnNotify(idCtrl, pnmh, bHandled);
    // The control has already switched when it sends TCN_SELCHANGE.
    SelectPage(static_cast<int>(SendMessageW(m_hTab, TCM_GETCURSEL, 0, 0)));
    bHandled = true;
    return 0;
}

void CTabSheet::OnSize(UINT nType, int cx, int cy, bool& bHandled)
{
    const int height = SCALEY(kTabHeight) - (g_HIDPI_IconPixels == kHighResIconPixels ? 1 : 0);
    PlaceTabs(cx, cy, height);
    // With cy 268 and a height of 20, the tabs start at 248 and the base class lays out the 248
    // above.
    CPageSheet::OnSize(nType, cx, cy - height, bHandled);
    bHandled = true;
}

int CTabSheet::TabCount() const
{
    return static_cast<int>(SendMessageW(m_hTab, TCM_GETITEMCOUNT, 0, 0));
}

// The control starts left of the dialog's edge so that its border there is not seen.
void CTabSheet::PlaceTabs(int width, int bottom, int height)
{
    ::MoveWindow(m_hTab, -SCALEX(kHiddenBorder), bottom - height, width + SCALEX(kHiddenBorder),
                 height, FALSE);
}
