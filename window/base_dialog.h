// A dialog made from a template, whose messages reach the virtual handlers of its object.
#pragma once

#include "platform/dialogs.h"
#include "window/base_wnd.h"
#include "window/child_mgr.h"
#include "window/helpers.h"
#include "window/msg_wnd.h"
#include "window/set.h"

extern template class CeSet<HWND, HWND>;

// A message that no handler takes is left to the dialog manager.
class CeBaseDialog : public CeBaseWnd, public CeMsgWnd {
public:
    explicit CeBaseDialog(const WCHAR* lpszTemplateName = nullptr);
    explicit CeBaseDialog(UINT nIDTemplate);
    ~CeBaseDialog() override;

    // No template stands for the one given at construction, no instance for the program's module.
    int DoModal(const WCHAR* lpszTemplateName, HWND hWndParent, HINSTANCE hInst);
    int DoModal(UINT nIDTemplate, HWND hWndParent, HINSTANCE hInst);
    BOOL Create(const WCHAR* lpszTemplateName, HWND hWndParent, HINSTANCE hInst);
    BOOL Create(UINT nIDTemplate, HWND hWndParent, HINSTANCE hInst);

    BOOL EndDialog(int nResult);
    void SetSHInitFlags(DWORD dwFlags);

    // Offers the message to every modeless dialog, until one takes it.
    static bool IsDialogMsg(MSG* pMsg);

    virtual void OnCancel();
    virtual void OnOK();
    virtual BOOL OnInitDialog();
    // The result is a brush.
    virtual INT_PTR OnCtlColorStatic(HDC hdc, HWND hWndCtl, bool& bHandled);

    LRESULT Default() override;
    LRESULT ProcessMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;
    void OnSize(UINT nType, int cx, int cy, bool& bHandled) override;
    void OnSettingChange(WORD wFlag, const WCHAR* pszSection, bool& bHandled) override;

protected:
    // With WM_INITDIALOG, lParam is the CeBaseDialog that the window is to be bound to.
    static INT_PTR DlgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

    static CeSet<HWND, HWND> m_setModeless;

    DWORD m_dwSHInitFlags = 0;
    bool m_bInInitDialog = false;
    CeChildMgr m_childMgr;
    SHACTIVATEINFO m_shActivateInfo{.cbSize = sizeof(SHACTIVATEINFO)};
    bool m_bModal = false;
    const WCHAR* m_lpszTemplate;

private:
    const DLGTEMPLATE* LoadTemplate(const WCHAR* name, HINSTANCE hInst) const;
    void Bind(HWND hWnd);
    void Unbind(HWND hWnd);
    BOOL RouteInitDialog();
    LRESULT RouteCommand(WPARAM wParam, LPARAM lParam, bool& bHandled);
};
