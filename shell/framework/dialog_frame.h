// The full-screen modal dialog around a CFramedDialog: the title line, the separator under it and
// the soft keys, whose commands it passes on to the content.
#pragma once

#include "platform/gdi_guards.h"
#include "platform/shell.h"
#include "utility/str.h"
#include "window/dialog.h"
#include "window/menu_bar.h"

#include <memory>

class CFramedDialog;

class CDialogFrame : public CeDialog {
public:
    CDialogFrame(CFramedDialog& content, UINT titleId, UINT bitmapId, UINT menuBarId,
                 UINT menuBarId2);

    // The owner is always the main window, also when another dialog is open.
    int DoModal();

    void OnCancel() override;
    void OnOK() override;
    int OnInitDialog() override;
    INT_PTR OnCtlColorStatic(HDC hdc, HWND control, bool& bHandled) override;
    virtual void OnActivate(UINT state, BOOL minimized, HWND other);
    virtual void OnHelp();

    LRESULT ProcessMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;
    int OnCommand(WPARAM wParam, LPARAM lParam, bool& bHandled) override;
    void OnPaint(bool& bHandled) override;
    void OnSize(UINT nType, int cx, int cy, bool& bHandled) override;
    void OnSettingChange(WORD wFlag, const WCHAR* pszSection, bool& bHandled) override;
    LRESULT OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

private:
    void ShowTitleLine();
    void HideTitleLine();
    bool LoadPicture();
    void PassOnCommand(WPARAM wParam, LPARAM lParam);

    bool m_bHasTitle;
    OwnedFont m_hTitleFont;
    std::unique_ptr<CMenuBar> m_pMenuBar;
    SHACTIVATEINFO m_sai{.cbSize = sizeof(SHACTIVATEINFO)};
    CStr m_strTitle;
    UINT m_nBitmapId;
    UINT m_nMenuBarId;
    UINT m_nMenuBarId2;
    CFramedDialog* m_pContent; // which owns the frame

    OwnedBitmap m_bitmap;
    OwnedIcon m_icon;
};
