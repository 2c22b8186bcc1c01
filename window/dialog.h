// A dialog that fills the visible desktop, unless the shell sizes it, and scrolls when its window
// is shorter than its template.
#pragma once

#include "window/base_dialog.h"

class CeDialog : public CeBaseDialog {
public:
    explicit CeDialog(const WCHAR* lpszTemplateName);
    explicit CeDialog(UINT nIDTemplate = 0);
    ~CeDialog() override;

    void SetDefaultWidthHeight();

    using CeBaseWnd::SetScrollInfo;
    int SetScrollInfo(int nBar, int nMin, int nMax, int nPage);

    void OnHScroll(UINT nSBCode, UINT nPos, HWND hWndScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, HWND hWndScrollBar);

    BOOL OnInitDialog() override;
    void OnSize(UINT nType, int cx, int cy, bool& bHandled) override;
    void OnOrientationChange(int cx, int cy, bool& bHandled) override;
    // Takes every WM_VSCROLL and WM_HSCROLL, whichever control sent it.
    LRESULT OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

protected:
    void SetupVars();

    // The window's size from WM_INITDIALOG on; both 0 leave it as the template has it.
    int m_nForcedWidth;
    int m_nForcedHeight;
    bool m_bInitialized;
    // The client size that the template gave.
    int m_nContentWidth;
    int m_nContentHeight;
    bool m_bVScroll;
    bool m_bHScroll;

private:
    void ApplyForcedSize();
    void StartScrolling(int visibleHeight);
    void StopScrolling();
    void Scroll(int nBar, UINT nSBCode, int thumb, int page);
    void ScrollContent(int nBar, int distance);
};
