// A page of a CePropertySheet: a dialog that gets the sheet's notifications as virtual calls.
#pragma once

#include "platform/property_sheet.h"
#include "window/dialog.h"

class CePropertySheet;

class CePropertyPage : public CeDialog {
public:
    // Without a title the page has its template's caption; no instance means the program's module.
    CePropertyPage(UINT nIDTemplate, UINT nIDIcon, const WCHAR* pszTitle, HINSTANCE hInst);
    CePropertyPage(UINT nIDTemplate, const WCHAR* pszTitle, HINSTANCE hInst);
    CePropertyPage(const WCHAR* pszTemplate, const WCHAR* pszTitle, HINSTANCE hInst);
    CePropertyPage(UINT nIDTemplate, UINT nIDTitle, HINSTANCE hInst);
    CePropertyPage(const WCHAR* pszTemplate, UINT nIDTitle, HINSTANCE hInst);
    ~CePropertyPage() override;
    CePropertyPage(const CePropertyPage&) = delete;
    CePropertyPage& operator=(const CePropertyPage&) = delete;

    void SetSheet(CePropertySheet* pSheet);
    // The index that this page was given in its sheet.
    int GetCurrentPage() const;
    void CancelApply();

    void OnCancel() override;
    void OnOK() override;

    // The results are the answers to the PSN_ notifications.
    virtual int OnApply();
    virtual int OnKillActive();
    virtual LRESULT OnSetActive();
    virtual LRESULT OnQuerySiblings(WPARAM wParam, LPARAM lParam);
    virtual int OnQueryCancel();
    virtual void OnHelp();
    virtual void OnReset();
    virtual void OnBack();
    virtual void OnNext();
    virtual void OnFinish();

    int OnCommand(WPARAM wParam, LPARAM lParam, bool& bHandled) override;
    LRESULT OnNotify(int idCtrl, NMHDR* pnmh, bool& bHandled) override;
    void OnSettingChange(WORD wFlag, const WCHAR* pszSection, bool& bHandled) override;
    LRESULT OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

protected:
    PROPSHEETPAGE m_psp;
    int m_nPageIndex = 0;
    CePropertySheet* m_pSheet = nullptr;

private:
    friend class CePropertySheet;

    // The page's procedure until WM_INITDIALOG tells which object it belongs to.
    static INT_PTR DlgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    static UINT PropSheetPageProc(HWND hWnd, UINT uMsg, PROPSHEETPAGE* ppsp);

    void CommonConstruct(const WCHAR* pszTemplate, const WCHAR* pszTitle, HINSTANCE hInst,
                         const WCHAR* pszIcon);
};
