// The owner of one window handle, with the platform's window operations as members.
#pragma once

#include "platform/shell.h"
#include "platform/windowing.h"

class CeBaseWnd {
public:
    CeBaseWnd();
    // A copy stands for the same window, and either of the two would destroy it.
    CeBaseWnd(const CeBaseWnd& other);
    CeBaseWnd& operator=(const CeBaseWnd& other);
    virtual ~CeBaseWnd();

    operator HWND() const;
    // FALSE when the object holds a window already.
    BOOL Attach(HWND hWnd);
    HWND Detach();

    LRESULT SendMessageW(UINT uMsg, WPARAM wParam, LPARAM lParam);
    static LRESULT SendMessageW(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    BOOL PostMessageW(UINT uMsg, WPARAM wParam, LPARAM lParam);
    BOOL SendNotifyMessageW(UINT uMsg, WPARAM wParam, LPARAM lParam);
    int MessageBoxW(const WCHAR* text, const WCHAR* caption, UINT type);

    LRESULT SendDlgItemMessageW(int id, UINT uMsg, WPARAM wParam, LPARAM lParam);
    HWND GetDlgItem(int id) const;
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int id);
    UINT GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const;
    BOOL SetDlgItemInt(int id, UINT value, BOOL isSigned);
    UINT GetDlgItemTextW(int id, WCHAR* buffer, int capacity) const;
    BOOL SetDlgItemTextW(int id, const WCHAR* text);
    int CheckDlgButton(int id, UINT state);
    UINT IsDlgButtonChecked(int id) const;
    BOOL CheckRadioButton(int firstId, int lastId, int checkedId);
    HWND GetNextDlgGroupItem(HWND control, BOOL previous) const;
    HWND GetNextDlgTabItem(HWND control, BOOL previous) const;
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(HWND control) const;
    BOOL IsDialogMessageW(MSG* message);
    BOOL IsParentDialog() const;

    BOOL DestroyWindow();
    BOOL IsWindow() const;
    BOOL IsWindowUnicode() const;
    BOOL IsWindowVisible() const;
    BOOL IsWindowEnabled() const;
    BOOL EnableWindow(BOOL enable);
    BOOL ShowWindow(int command);
    DWORD GetWindowThreadID();
    DWORD GetWindowProcessID();

    LONG_PTR GetWindowLongW(int index) const;
    LONG_PTR SetWindowLongW(int index, LONG_PTR value);
    DWORD GetStyle() const;
    DWORD GetExStyle() const;

    // FALSE when nothing changes. With flags, the change is applied through SetWindowPos.
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT swpFlags);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags);
    static BOOL ModifyStyle(HWND hWnd, DWORD remove, DWORD add, UINT swpFlags);
    static BOOL ModifyStyleEx(HWND hWnd, DWORD remove, DWORD add, UINT swpFlags);

    BOOL SetWindowTextW(const WCHAR* text);
    int GetWindowTextW(WCHAR* buffer, int capacity) const;
    int GetWindowTextLengthW() const;
    bool CopyWindowText();
    void SetFont(HFONT font, BOOL redraw);
    HFONT GetFont() const;
    HICON SetIcon(HICON icon, int which);
    HICON GetIcon(int which) const;
    void SetRedraw(BOOL redraw);

    HWND GetParent() const;
    HWND SetParent(HWND parent);
    HWND GetWindow(UINT relation) const;
    BOOL IsChild(HWND hWnd) const;
    HWND ChildWindowFromPoint(POINT point) const;
    HWND GetTopLevelWindow() const;
    static HWND GetTopLevelWindow(HWND hWnd);

    BOOL BringWindowToTop();
    void SetForegroundWindow();
    HWND SetActiveWindow();
    HWND SetFocus();
    HWND SetCapture();
    UINT SetTimer(UINT id, UINT milliseconds);
    BOOL KillTimer(UINT id);
    BOOL OpenClipboard();

    BOOL GetClientRect(RECT* rect) const;
    BOOL GetWindowRect(RECT* rect) const;
    BOOL MoveWindow(int x, int y, int cx, int cy, BOOL repaint);
    BOOL MoveWindow(const RECT* rect, BOOL repaint);
    BOOL SetWindowPos(HWND after, int x, int y, int cx, int cy, UINT flags);
    BOOL SetWindowPos(HWND after, const RECT* rect, UINT flags);
    HDWP DeferWindowPos(int x, int y, int cx, int cy, HDWP batch);
    HDWP DeferWindowPos(const RECT* rect, HDWP batch);
    BOOL ScreenToClient(POINT* point) const;
    BOOL ScreenToClient(RECT* rect) const;
    BOOL ClientToScreen(POINT* point) const;
    BOOL ClientToScreen(RECT* rect) const;
    int MapWindowPoints(HWND to, POINT* points, UINT count) const;
    int MapWindowPoints(HWND to, RECT* rect) const;

    // Over the parent or owner if no window is given, and kept inside the parent or the work area.
    BOOL CenterWindow(HWND over);

    HDC BeginPaint(PAINTSTRUCT* paint);
    void EndPaint(PAINTSTRUCT* paint);
    HDC GetDC();
    HDC GetWindowDC();
    int ReleaseDC(HDC hdc);
    BOOL UpdateWindow();
    BOOL Invalidate(BOOL erase);
    BOOL InvalidateRect(const RECT* rect, BOOL erase);
    BOOL ValidateRect(const RECT* rect);
    BOOL GetUpdateRect(RECT* rect, BOOL erase);
    int GetUpdateRgn(HRGN region, BOOL erase);
    int GetWindowRgn(HRGN region) const;
    int SetWindowRgn(HRGN region, BOOL redraw);
    BOOL DrawMenuBar();

    BOOL CreateCaret(HBITMAP bitmap);
    BOOL CreateSolidCaret(int cx, int cy);
    BOOL CreateGrayCaret(int cx, int cy);
    BOOL HideCaret();
    BOOL ShowCaret();

    int ScrollWindowEx(int dx, int dy, UINT flags, const RECT* scroll, const RECT* clip,
                       HRGN updateRegion, RECT* updateRect);
    int ScrollWindowEx(int dx, int dy, const RECT* scroll, const RECT* clip, HRGN updateRegion,
                       RECT* updateRect, UINT flags);
    BOOL GetScrollInfo(int bar, SCROLLINFO* info) const;
    int SetScrollInfo(int bar, SCROLLINFO* info, BOOL redraw);
    int GetScrollPos(int bar) const;
    int SetScrollPos(int bar, int position, BOOL redraw);
    BOOL GetScrollRange(int bar, int* minimum, int* maximum) const;
    BOOL SetScrollRange(int bar, int minimum, int maximum, BOOL redraw);
    int GetScrollLimit(int bar);
    BOOL ShowScrollBar(int bar, BOOL show);

    BOOL SHSipPreference(SIPSTATE state);
    BOOL SHDoneButton(DWORD state);
    BOOL SHSetNavBarText(const WCHAR* text);
    BOOL SHFullScreen(DWORD state);
    void SHShowOutOfMemory();

    HWND m_hWnd = nullptr;

protected:
    // A class that routes messages calls this from its own destructor, while it can still take the
    // window's last ones.
    void DestroyIfExists();
};
