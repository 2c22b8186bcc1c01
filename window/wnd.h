// A window whose messages reach the virtual handlers of its object.
#pragma once

#include "window/base_wnd.h"
#include "window/helpers.h"
#include "window/msg_wnd.h"

#include <string>

extern bool g_bGenericClassRegistered;
extern const RECT g_rcDefaultWindow;

// A null instance stands for the program's own module.
class CeWnd : public CeBaseWnd, public CeMsgWnd {
public:
    CeWnd();
    CeWnd(const CeWnd& other);
    CeWnd& operator=(const CeWnd& other);
    ~CeWnd() override;

    // The cursor and the menu name are not used; without a brush the background is white.
    static bool RegisterClassW(const WCHAR* className, UINT style, int classExtra, int windowExtra,
                               HICON icon, HCURSOR cursor, HBRUSH background, const WCHAR* menuName,
                               HINSTANCE instance);
    static const WCHAR* CreateGenericWndClass(HINSTANCE instance);

    // Registers "TheWnd:" + baseClass and gives its atom, or 1 when there was nothing to register.
    int RegisterWndSuperclass(const WCHAR* baseClass, WNDPROC& superProc, bool* registered,
                              HINSTANCE instance);
    BOOL IsCeWndProc(const WCHAR* className, HINSTANCE instance);

    // The window is of the named class's superclass or, without a name, of the generic class.
    BOOL Create(const WCHAR* className, HWND parent, int x, int y, int cx, int cy,
                const WCHAR* windowName, DWORD style, DWORD exStyle, HMENU menuOrId,
                HINSTANCE instance);
    BOOL Create(const WCHAR* className, HWND parent, const RECT& rect, const WCHAR* windowName,
                DWORD style, DWORD exStyle, UINT id, HINSTANCE instance);
    BOOL Create(const WCHAR* className, HWND parent, const RECT* rect, const WCHAR* windowName,
                DWORD style, DWORD exStyle, HMENU menuOrId, HINSTANCE instance);

    BOOL Subclass(HWND hWnd);
    BOOL Subclass(UINT controlId, HWND parent);
    HWND Unsubclass();

    // Does nothing.
    void SendMessageToDescendants(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL deep,
                                  BOOL onlyPermanent);

private:
    static LRESULT StartWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    static LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

    std::u16string PrepareClass(const WCHAR* className, HINSTANCE instance);
    void Bind(HWND hWnd);
    void RestoreProcedure(HWND hWnd) const;
};
