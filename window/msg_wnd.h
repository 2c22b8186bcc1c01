// The message side of a window or dialog: the table from messages to virtual handlers.
#pragma once

#include "platform/windowing.h"

// A handler sets `bHandled` when it has taken the message. Otherwise it has still run, and the
// message goes on to the default processing.
class CeMsgWnd {
public:
    virtual ~CeMsgWnd() = 0;

    // Passes on the message that is being handled.
    virtual LRESULT Default();
    virtual LRESULT ProcessMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);

    virtual void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags, bool& bHandled);
    virtual void OnClose(bool& bHandled);
    virtual int OnCreate(CREATESTRUCTW* pCreate, bool& bHandled);
    virtual int OnCommand(WPARAM wParam, LPARAM lParam, bool& bHandled);
    virtual LRESULT OnNotify(int idCtrl, NMHDR* pnmh, bool& bHandled);
    virtual void OnDestroy(bool& bHandled);
    virtual void OnEnable(BOOL bEnabled, bool& bHandled);
    virtual int OnEraseBkgnd(HDC hdc, bool& bHandled);
    virtual void OnKeyDown(UINT nKey, UINT nRepCnt, UINT nFlags, bool& bHandled);
    virtual void OnKeyUp(UINT nKey, UINT nRepCnt, UINT nFlags, bool& bHandled);

    // Coordinates arrive without their sign: a captured stylus at x = -1 is at 65535.
    virtual void OnLButtonDblClk(UINT nFlags, POINT point, bool& bHandled);
    virtual void OnLButtonDown(UINT nFlags, POINT point, bool& bHandled);
    virtual void OnLButtonUp(UINT nFlags, POINT point, bool& bHandled);
    virtual void OnMouseMove(UINT nFlags, POINT point, bool& bHandled);
    virtual void OnMove(int x, int y, bool& bHandled);

    virtual void OnPaint(bool& bHandled);
    virtual void OnShowWindow(BOOL bShow, UINT nStatus, bool& bHandled);

    // Calls OnOrientationChange when the display was rotated since the last call.
    virtual void OnSize(UINT nType, int cx, int cy, bool& bHandled);
    virtual void OnTimer(UINT nIDEvent, bool& bHandled);
    virtual void OnSettingChange(WORD wFlag, const WCHAR* pszSection, bool& bHandled);
    virtual void OnOrientationChange(int cx, int cy, bool& bHandled);

    // Every message that has no handler of its own.
    virtual LRESULT OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);

    // Just before the object gets its window handle, and just after it has lost it.
    virtual void OnFirstMessage(HWND hWnd);
    virtual void OnFinalMessage(HWND hWnd);

    LONG ChangeDisplaySettingsEx(const WCHAR* device, DEVMODEW* mode, HWND hWnd, DWORD flags,
                                 void* param);

protected:
    CeMsgWnd();
    CeMsgWnd(const CeMsgWnd& other);
    CeMsgWnd& operator=(const CeMsgWnd& other);

    void RecordMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

    // Where unclaimed messages go: the procedure that the window had before, if any.
    WNDPROC m_pfnSuperProc = nullptr;

    HWND m_hMsgWnd = nullptr;
    UINT m_uMsg = 0;
    WPARAM m_wParam = 0;
    LPARAM m_lParam = 0;

    DWORD m_dwOrientation = 0;
    bool m_bNonSquare = false;

private:
    DWORD QueryOrientation();
};
