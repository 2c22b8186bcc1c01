/*
 * Keeps a set of pages of which one is shown at a time. SelectPage switches between them and
 * records the current index, which help also uses. OK validates the pages and applies them only if
 * none objects, while Cancel goes straight to CancelPages. PageAt is the checked way to a page,
 * and gives null for an index outside the list.
 */
#include "shell/framework/page_sheet.h"

#include "resources/resource.h"

CPageSheet::CPageSheet(UINT titleId, UINT bitmapId, UINT menuBarId, UINT menuBarId2)
    : CFramedDialog(IDD_SHEET, titleId, bitmapId, menuBarId, menuBarId2)
{
}

CPageSheet::~CPageSheet()
{
    // The sheet owns its pages, so a page must not be deleted elsewhere while it is in the list.
    for (int index = 0; index < m_pages.GetCount(); ++index)
        delete PageAt(index);
}

void CPageSheet::OnOKQuery(bool& proceed)
{
    proceed = ValidatePages(true);
    if (proceed)
        ApplyPages();
}

void CPageSheet::OnCancelQuery(bool& proceed)
{
    CancelPages();
    proceed = true;
}

void CPageSheet::OnHelp()
{
    if (CSheetPage* page = PageAt(m_nCurPage))
        page->OnHelp();
}

void CPageSheet::SetActivePage(CSheetPage* page)
{
    if (const int index = m_pages.Find(page); index != kNoPage)
        SelectPage(index);
}

void CPageSheet::SelectPage(int index)
{
    if (index >= m_pages.GetCount() || index == m_nCurPage)
        return;

    // The old page is told first, but hidden only after the new one is on top, so the sheet is not
    // bare in between. `m_nCurPage` changes last, so both page handlers still see the old index.
    CSheetPage* const oldPage = PageAt(m_nCurPage);
    if (oldPage)
        oldPage->OnKillActive();
    if (CSheetPage* page = PageAt(index)) {
        page->OnSetActive();
        page->ShowWindow(SW_SHOW);
        page->BringWindowToTop();
    }
    if (oldPage)
        oldPage->ShowWindow(SW_HIDE);
    m_nCurPage = index;
}

bool CPageSheet::ValidatePages(bool closing)
{
    for (int index = 0; index < m_pages.GetCount(); ++index) {
        CSheetPage* const page = PageAt(index);
        // The first page that refuses ends the check, and later pages are not asked.
        if (page && !page->Validate(closing))
            return false;
    }
    return true;
}

void CPageSheet::OnSize(UINT nType, int cx, int cy, bool& bHandled)
{
    // Hidden pages are moved too, so SelectPage need not place a page before showing it.
    MovePages({0, 0, cx, cy});
    bHandled = true;
    CFramedDialog::OnSize(nType, cx, cy, bHandled);
}

void CPageSheet::MovePages(const RECT& place)
{
    for (int index = 0; index < m_pages.GetCount(); ++index) {
        if (CSheetPage* const page = PageAt(index))
            page->MoveWindow(&place, TRUE);
    }
}

CSheetPage* CPageSheet::PageAt(int index) const
{
    if (index < 0 || index >= m_pages.GetCount())
        return nullptr;
    return static_cast<CSheetPage*>(m_pages.GetAt(index));
}
