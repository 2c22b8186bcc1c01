// The platform's property sheet, run modal, modeless or as a wizard. The object only knows the
// sheet's window: its messages do not come to the handlers here.
#pragma once

#include "platform/property_sheet.h"
#include "window/dialog.h"
#include "window/tls_slot.h"

#include <vector>

class CePropertyPage;

// The sheet that the thread is starting, for the sheet's callback, which carries no object.
extern CeTlsSlot g_tlsPropertySheet;

class CePropertySheet : public CeDialog {
public:
    CePropertySheet();
    ~CePropertySheet() override;
    CePropertySheet(const CePropertySheet&) = delete;
    CePropertySheet& operator=(const CePropertySheet&) = delete;

    void Init();
    void NullData();

    // Takes the page's record as it is now. The page must outlive the run.
    BOOL AddPage(CePropertyPage* pPage);
    void SetStartPage(UINT nPage);
    void SetStartPage(const WCHAR* pszName);

    // DoModal leaves the sheet empty and reusable; the other two keep their pages and their mode.
    int DoModal(const WCHAR* pszCaption, HWND hWndParent, HINSTANCE hInst);
    BOOL Create(const WCHAR* pszCaption, HWND hWndParent);
    int DoWizard(const WCHAR* pszCaption, HWND hWndParent);

    int SetCurSel(int nPage);
    int SetCurSel(CePropertyPage* pPage);
    int SetCurSelByID(int nID);
    void RemovePage(int nPage);
    void RemovePage(CePropertyPage* pPage);
    int SetChanged(CePropertyPage* pPage);
    void SetUnChanged(CePropertyPage* pPage);
    void RestartWindows();
    void RebootSystem();
    int QuerySiblings(WPARAM wParam, LPARAM lParam);
    int Apply();
    HWND GetTabControl();
    HWND GetCurrentPageHwnd();
    int IsDialogMessageW(MSG* pMsg);
    void SetTitle(WORD wStyle, const WCHAR* pszText);
    void SetFinishText(const WCHAR* pszText);

    // These are posted.
    void CancelToClose();
    void SetWizButtons(DWORD dwFlags);
    BOOL PressButton(int nButton);

    // Asked by the first page when it is to apply its changes; true refuses.
    virtual bool OnSheetApply();

    int OnCommand(WPARAM wParam, LPARAM lParam, bool& bHandled) override;
    void OnSettingChange(WORD wFlag, const WCHAR* pszSection, bool& bHandled) override;

protected:
    PROPSHEETHEADER m_psh;
    UINT m_nStartPage; // that the first page to become active leads on to; 0 for none
    int m_nResult = 0; // IDOK or IDCANCEL, as the pages saw the sheet being left

private:
    friend class CePropertyPage;

    static int PropSheetProc(HWND hWnd, UINT uMsg, LPARAM lParam);

    INT_PTR Run(const WCHAR* pszCaption, HWND hWndParent);
    int Send(UINT uMsg, WPARAM wParam = 0, LPARAM lParam = 0);
    const WCHAR* TakeStartTemplate();

    std::vector<PROPSHEETPAGE> m_pages; // what m_psh.ppsp points to
};
