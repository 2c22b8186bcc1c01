#include "window/msg_wnd.h"

#include "window/scaling.h"

#include <utility>

CeMsgWnd::CeMsgWnd()
{
    m_dwOrientation = QueryOrientation();
}

CeMsgWnd::CeMsgWnd(const CeMsgWnd& other) = default;
CeMsgWnd& CeMsgWnd::operator=(const CeMsgWnd& other) = default;
CeMsgWnd::~CeMsgWnd() = default;

void CeMsgWnd::RecordMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    m_hMsgWnd = hWnd;
    m_uMsg = uMsg;
    m_wParam = wParam;
    m_lParam = lParam;
}

LRESULT CeMsgWnd::Default()
{
    return m_pfnSuperProc ? CallWindowProcW(m_pfnSuperProc, m_hMsgWnd, m_uMsg, m_wParam, m_lParam)
                          : DefWindowProcW(m_hMsgWnd, m_uMsg, m_wParam, m_lParam);
}

LRESULT CeMsgWnd::ProcessMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    const auto value = static_cast<UINT>(wParam);
    const WORD low = LOWORD(lParam);
    const WORD high = HIWORD(lParam);

    bHandled = false;
    switch (uMsg) {
    case WM_CREATE:
        OnCreate(FromParam<CREATESTRUCTW*>(lParam), bHandled);
        return 0;
    case WM_DESTROY:
        OnDestroy(bHandled);
        return 0;
    case WM_MOVE:
        OnMove(low, high, bHandled);
        return 0;
    case WM_SIZE:
        OnSize(value, low, high, bHandled);
        return 0;
    case WM_ENABLE:
        OnEnable(static_cast<BOOL>(wParam), bHandled);
        return 0;
    case WM_PAINT:
        OnPaint(bHandled);
        return 0;
    case WM_CLOSE:
        OnClose(bHandled);
        return 0;
    case WM_ERASEBKGND:
        return OnEraseBkgnd(FromParam<HDC>(wParam), bHandled);
    case WM_SHOWWINDOW:
        OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam), bHandled);
        return 0;
    case WM_SETTINGCHANGE:
        OnSettingChange(LOWORD(wParam), FromParam<const WCHAR*>(lParam), bHandled);
        return 0;
    case WM_NOTIFY:
        return OnNotify(static_cast<int>(wParam), FromParam<NMHDR*>(lParam), bHandled);
    case WM_KEYDOWN:
        OnKeyDown(value, low, high, bHandled);
        return 0;
    case WM_KEYUP:
        OnKeyUp(value, low, high, bHandled);
        return 0;
    case WM_CHAR:
        OnChar(value, low, high, bHandled);
        return 0;
    case WM_COMMAND:
        return OnCommand(wParam, lParam, bHandled);
    case WM_TIMER:
        OnTimer(value, bHandled);
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(value, {low, high}, bHandled);
        return 0;
    case WM_LBUTTONDOWN:
        OnLButtonDown(value, {low, high}, bHandled);
        return 0;
    case WM_LBUTTONUP:
        OnLButtonUp(value, {low, high}, bHandled);
        return 0;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk(value, {low, high}, bHandled);
        return 0;
    default:
        return OnMessage(uMsg, wParam, lParam, bHandled);
    }
}

void CeMsgWnd::OnSize(UINT, int cx, int cy, bool& bHandled)
{
    const DWORD orientation = QueryOrientation();
    if (std::exchange(m_dwOrientation, orientation) != orientation)
        OnOrientationChange(cx, cy, bHandled);
}

DWORD CeMsgWnd::QueryOrientation()
{
    DEVMODEW mode{.dmSize = sizeof mode, .dmFields = DM_DISPLAYORIENTATION};
    ChangeDisplaySettingsEx(nullptr, &mode, nullptr, CDS_TEST, nullptr);
    return mode.dmDisplayOrientation;
}

LONG CeMsgWnd::ChangeDisplaySettingsEx(const WCHAR* device, DEVMODEW* mode, HWND hWnd, DWORD flags,
                                       void* param)
{
    m_bNonSquare = !g_bSquareScreen;
    return ::ChangeDisplaySettingsEx(device, mode, hWnd, flags, param);
}

int CeMsgWnd::OnCreate(CREATESTRUCTW*, bool&)
{
    return 1;
}

int CeMsgWnd::OnCommand(WPARAM, LPARAM, bool&)
{
    return 1;
}

LRESULT CeMsgWnd::OnNotify(int, NMHDR*, bool&)
{
    return 0;
}

int CeMsgWnd::OnEraseBkgnd(HDC, bool&)
{
    return 0;
}

LRESULT CeMsgWnd::OnMessage(UINT, WPARAM, LPARAM, bool&)
{
    return 0;
}

void CeMsgWnd::OnChar(UINT, UINT, UINT, bool&) {}
void CeMsgWnd::OnClose(bool&) {}
void CeMsgWnd::OnDestroy(bool&) {}
void CeMsgWnd::OnEnable(BOOL, bool&) {}
void CeMsgWnd::OnKeyDown(UINT, UINT, UINT, bool&) {}
void CeMsgWnd::OnKeyUp(UINT, UINT, UINT, bool&) {}
void CeMsgWnd::OnLButtonDblClk(UINT, POINT, bool&) {}
void CeMsgWnd::OnLButtonDown(UINT, POINT, bool&) {}
void CeMsgWnd::OnLButtonUp(UINT, POINT, bool&) {}
void CeMsgWnd::OnMouseMove(UINT, POINT, bool&) {}
void CeMsgWnd::OnMove(int, int, bool&) {}
void CeMsgWnd::OnPaint(bool&) {}
void CeMsgWnd::OnShowWindow(BOOL, UINT, bool&) {}
void CeMsgWnd::OnTimer(UINT, bool&) {}
void CeMsgWnd::OnSettingChange(WORD, const WCHAR*, bool&) {}
void CeMsgWnd::OnOrientationChange(int, int, bool&) {}
void CeMsgWnd::OnFirstMessage(HWND) {}
void CeMsgWnd::OnFinalMessage(HWND) {}
