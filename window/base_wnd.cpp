#include "window/base_wnd.h"

#include "platform/clipboard.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/kernel.h"
#include "window/geometry.h"
#include "window/helpers.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

constexpr LPARAM kWithOwnedWindows = 1;
constexpr UINT_PTR kGrayCaret = 1;

BOOL ModifyStyleBits(HWND hWnd, int index, DWORD remove, DWORD add, UINT swpFlags)
{
    const auto oldStyle = static_cast<DWORD>(GetWindowLongW(hWnd, index));
    const DWORD newStyle = (oldStyle & ~remove) | add;
    if (newStyle == oldStyle)
        return FALSE;

    SetWindowLongW(hWnd, index, newStyle);
    if (swpFlags != 0) {
        SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                     swpFlags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return TRUE;
}

// Lets `convert` change the rectangle as an array of two points.
template <class Convert>
int WithCorners(RECT& rect, Convert convert)
{
    POINT corners[] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    const int result = convert(corners);
    rect = CeRect(corners[0], corners[1]);
    return result;
}

struct CenteringRects {
    CeRect over;
    CeRect area;
};

CenteringRects RectsForChild(HWND parent, HWND over)
{
    if (!over)
        over = parent;
    CeRect overRect = ClientRectOf(over);
    overRect.ClientToScreen(over);
    overRect.ScreenToClient(parent);
    return {overRect, ClientRectOf(parent)};
}

CenteringRects RectsForTopLevel(HWND over)
{
    RECT workArea{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    const bool visible = GetWindowLongW(over, GWL_STYLE) & WS_VISIBLE;
    return {visible ? WindowRectOf(over) : CeRect(workArea), workArea};
}

int CenteredStart(int center, int length, int areaStart, int areaEnd)
{
    const int start = center - length / 2;
    return start < areaStart ? areaStart : std::min(start, areaEnd - length);
}

} // namespace

CeBaseWnd::CeBaseWnd() = default;
CeBaseWnd::CeBaseWnd(const CeBaseWnd& other) = default;
CeBaseWnd& CeBaseWnd::operator=(const CeBaseWnd& other) = default;

CeBaseWnd::~CeBaseWnd()
{
    DestroyIfExists();
}

void CeBaseWnd::DestroyIfExists()
{
    if (m_hWnd && IsWindow())
        DestroyWindow();
}

CeBaseWnd::operator HWND() const
{
    return m_hWnd;
}

BOOL CeBaseWnd::Attach(HWND hWnd)
{
    if (m_hWnd)
        return FALSE;
    m_hWnd = hWnd;
    return TRUE;
}

HWND CeBaseWnd::Detach()
{
    return std::exchange(m_hWnd, nullptr);
}

LRESULT CeBaseWnd::SendMessageW(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessageW(m_hWnd, uMsg, wParam, lParam);
}

LRESULT CeBaseWnd::SendMessageW(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessageW(hWnd, uMsg, wParam, lParam);
}

BOOL CeBaseWnd::PostMessageW(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessageW(m_hWnd, uMsg, wParam, lParam);
}

BOOL CeBaseWnd::SendNotifyMessageW(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return ::SendNotifyMessageW(m_hWnd, uMsg, wParam, lParam);
}

int CeBaseWnd::MessageBoxW(const WCHAR* text, const WCHAR* caption, UINT type)
{
    return ::MessageBoxW(m_hWnd, text, caption, type);
}

LRESULT CeBaseWnd::SendDlgItemMessageW(int id, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return ::SendDlgItemMessageW(m_hWnd, id, uMsg, wParam, lParam);
}

HWND CeBaseWnd::GetDlgItem(int id) const
{
    return ::GetDlgItem(m_hWnd, id);
}

int CeBaseWnd::GetDlgCtrlID() const
{
    return ::GetDlgCtrlID(m_hWnd);
}

int CeBaseWnd::SetDlgCtrlID(int id)
{
    return static_cast<int>(SetWindowLongW(GWL_ID, id));
}

UINT CeBaseWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const
{
    return ::GetDlgItemInt(m_hWnd, id, translated, isSigned);
}

BOOL CeBaseWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned)
{
    return ::SetDlgItemInt(m_hWnd, id, value, isSigned);
}

UINT CeBaseWnd::GetDlgItemTextW(int id, WCHAR* buffer, int capacity) const
{
    return ::GetDlgItemTextW(m_hWnd, id, buffer, capacity);
}

BOOL CeBaseWnd::SetDlgItemTextW(int id, const WCHAR* text)
{
    return ::SetDlgItemTextW(m_hWnd, id, text);
}

int CeBaseWnd::CheckDlgButton(int id, UINT state)
{
    return static_cast<int>(::SendMessageW(GetDlgItem(id), BM_SETCHECK, state, 0));
}

UINT CeBaseWnd::IsDlgButtonChecked(int id) const
{
    return static_cast<UINT>(::SendMessageW(GetDlgItem(id), BM_GETCHECK, 0, 0));
}

BOOL CeBaseWnd::CheckRadioButton(int firstId, int lastId, int checkedId)
{
    return ::CheckRadioButton(m_hWnd, firstId, lastId, checkedId);
}

HWND CeBaseWnd::GetNextDlgGroupItem(HWND control, BOOL previous) const
{
    return ::GetNextDlgGroupItem(m_hWnd, control, previous);
}

HWND CeBaseWnd::GetNextDlgTabItem(HWND control, BOOL previous) const
{
    return ::GetNextDlgTabItem(m_hWnd, control, previous);
}

void CeBaseWnd::NextDlgCtrl() const
{
    ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, FALSE, FALSE);
}

void CeBaseWnd::PrevDlgCtrl() const
{
    ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, TRUE, FALSE);
}

void CeBaseWnd::GotoDlgCtrl(HWND control) const
{
    ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, ToParam(control), TRUE);
}

BOOL CeBaseWnd::IsDialogMessageW(MSG* message)
{
    return ::IsDialogMessageW(m_hWnd, message);
}

BOOL CeBaseWnd::IsParentDialog() const
{
    return ClassNameOf(GetParent()) == WC_DIALOG;
}

BOOL CeBaseWnd::DestroyWindow()
{
    if (!::DestroyWindow(m_hWnd))
        return FALSE;
    m_hWnd = nullptr;
    return TRUE;
}

BOOL CeBaseWnd::IsWindow() const
{
    return ::IsWindow(m_hWnd);
}

BOOL CeBaseWnd::IsWindowUnicode() const
{
    return TRUE;
}

BOOL CeBaseWnd::IsWindowVisible() const
{
    return ::IsWindowVisible(m_hWnd);
}

BOOL CeBaseWnd::IsWindowEnabled() const
{
    return ::IsWindowEnabled(m_hWnd);
}

BOOL CeBaseWnd::EnableWindow(BOOL enable)
{
    return ::EnableWindow(m_hWnd, enable);
}

BOOL CeBaseWnd::ShowWindow(int command)
{
    return ::ShowWindow(m_hWnd, command);
}

DWORD CeBaseWnd::GetWindowThreadID()
{
    return GetWindowThreadProcessId(m_hWnd, nullptr);
}

DWORD CeBaseWnd::GetWindowProcessID()
{
    DWORD processId = 0;
    GetWindowThreadProcessId(m_hWnd, &processId);
    return processId;
}

LONG_PTR CeBaseWnd::GetWindowLongW(int index) const
{
    return ::GetWindowLongW(m_hWnd, index);
}

LONG_PTR CeBaseWnd::SetWindowLongW(int index, LONG_PTR value)
{
    return ::SetWindowLongW(m_hWnd, index, value);
}

DWORD CeBaseWnd::GetStyle() const
{
    return static_cast<DWORD>(GetWindowLongW(GWL_STYLE));
}

DWORD CeBaseWnd::GetExStyle() const
{
    return static_cast<DWORD>(GetWindowLongW(GWL_EXSTYLE));
}

BOOL CeBaseWnd::ModifyStyle(DWORD remove, DWORD add, UINT swpFlags)
{
    return ModifyStyle(m_hWnd, remove, add, swpFlags);
}

BOOL CeBaseWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags)
{
    return ModifyStyleEx(m_hWnd, remove, add, swpFlags);
}

BOOL CeBaseWnd::ModifyStyle(HWND hWnd, DWORD remove, DWORD add, UINT swpFlags)
{
    return ModifyStyleBits(hWnd, GWL_STYLE, remove, add, swpFlags);
}

BOOL CeBaseWnd::ModifyStyleEx(HWND hWnd, DWORD remove, DWORD add, UINT swpFlags)
{
    return ModifyStyleBits(hWnd, GWL_EXSTYLE, remove, add, swpFlags);
}

BOOL CeBaseWnd::SetWindowTextW(const WCHAR* text)
{
    return ::SetWindowTextW(m_hWnd, text);
}

int CeBaseWnd::GetWindowTextW(WCHAR* buffer, int capacity) const
{
    return ::GetWindowTextW(m_hWnd, buffer, capacity);
}

int CeBaseWnd::GetWindowTextLengthW() const
{
    return ::GetWindowTextLengthW(m_hWnd);
}

bool CeBaseWnd::CopyWindowText()
{
    const int capacity = GetWindowTextLengthW() + 1;
    std::unique_ptr<void, decltype(&LocalFree)> block(
        LocalAlloc(LMEM_ZEROINIT, capacity * sizeof(WCHAR)), LocalFree);
    if (!block)
        return false;
    GetWindowTextW(static_cast<WCHAR*>(block.get()), capacity);
    if (!OpenClipboard())
        return false;

    EmptyClipboard();
    const bool copied = SetClipboardData(CF_UNICODETEXT, block.get()) != nullptr;
    if (copied)
        block.release();
    CloseClipboard();
    return copied;
}

void CeBaseWnd::SetFont(HFONT font, BOOL redraw)
{
    SendMessageW(WM_SETFONT, ToParam(font), MAKELPARAM(redraw, 0));
}

HFONT CeBaseWnd::GetFont() const
{
    return FromParam<HFONT>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0));
}

HICON CeBaseWnd::SetIcon(HICON icon, int which)
{
    return FromParam<HICON>(SendMessageW(WM_SETICON, which, ToParam(icon)));
}

HICON CeBaseWnd::GetIcon(int which) const
{
    return FromParam<HICON>(::SendMessageW(m_hWnd, WM_GETICON, which, 0));
}

void CeBaseWnd::SetRedraw(BOOL redraw)
{
    SendMessageW(WM_SETREDRAW, redraw, 0);
}

HWND CeBaseWnd::GetParent() const
{
    return ::GetParent(m_hWnd);
}

HWND CeBaseWnd::SetParent(HWND parent)
{
    return ::SetParent(m_hWnd, parent);
}

HWND CeBaseWnd::GetWindow(UINT relation) const
{
    return ::GetWindow(m_hWnd, relation);
}

BOOL CeBaseWnd::IsChild(HWND hWnd) const
{
    return ::IsChild(m_hWnd, hWnd);
}

HWND CeBaseWnd::ChildWindowFromPoint(POINT point) const
{
    return ::ChildWindowFromPoint(m_hWnd, point);
}

HWND CeBaseWnd::GetTopLevelWindow() const
{
    return GetTopLevelWindow(m_hWnd);
}

HWND CeBaseWnd::GetTopLevelWindow(HWND hWnd)
{
    while (const HWND parent = ::GetParent(hWnd))
        hWnd = parent;
    return hWnd;
}

BOOL CeBaseWnd::BringWindowToTop()
{
    return ::BringWindowToTop(m_hWnd);
}

void CeBaseWnd::SetForegroundWindow()
{
    ::SetForegroundWindow(FromParam<HWND>(ToParam(m_hWnd) | kWithOwnedWindows));
}

HWND CeBaseWnd::SetActiveWindow()
{
    return ::SetActiveWindow(m_hWnd);
}

HWND CeBaseWnd::SetFocus()
{
    return ::SetFocus(m_hWnd);
}

HWND CeBaseWnd::SetCapture()
{
    return GetCapture() == m_hWnd ? nullptr : ::SetCapture(m_hWnd);
}

UINT CeBaseWnd::SetTimer(UINT id, UINT milliseconds)
{
    return static_cast<UINT>(::SetTimer(m_hWnd, id, milliseconds, nullptr));
}

BOOL CeBaseWnd::KillTimer(UINT id)
{
    return ::KillTimer(m_hWnd, id);
}

BOOL CeBaseWnd::OpenClipboard()
{
    return ::OpenClipboard(m_hWnd);
}

BOOL CeBaseWnd::GetClientRect(RECT* rect) const
{
    return ::GetClientRect(m_hWnd, rect);
}

BOOL CeBaseWnd::GetWindowRect(RECT* rect) const
{
    return ::GetWindowRect(m_hWnd, rect);
}

BOOL CeBaseWnd::MoveWindow(int x, int y, int cx, int cy, BOOL repaint)
{
    return ::MoveWindow(m_hWnd, x, y, cx, cy, repaint);
}

BOOL CeBaseWnd::MoveWindow(const RECT* rect, BOOL repaint)
{
    const CeRect place(rect);
    return MoveWindow(place.left, place.top, place.Width(), place.Height(), repaint);
}

BOOL CeBaseWnd::SetWindowPos(HWND after, int x, int y, int cx, int cy, UINT flags)
{
    return ::SetWindowPos(m_hWnd, after, x, y, cx, cy, flags);
}

BOOL CeBaseWnd::SetWindowPos(HWND after, const RECT* rect, UINT flags)
{
    const CeRect place(rect);
    return SetWindowPos(after, place.left, place.top, place.Width(), place.Height(), flags);
}

HDWP CeBaseWnd::DeferWindowPos(int x, int y, int cx, int cy, HDWP batch)
{
    return ::DeferWindowPos(batch, m_hWnd, nullptr, x, y, cx, cy, SWP_NOZORDER);
}

HDWP CeBaseWnd::DeferWindowPos(const RECT* rect, HDWP batch)
{
    const CeRect place(rect);
    return DeferWindowPos(place.left, place.top, place.Width(), place.Height(), batch);
}

BOOL CeBaseWnd::ScreenToClient(POINT* point) const
{
    return ::ScreenToClient(m_hWnd, point);
}

BOOL CeBaseWnd::ScreenToClient(RECT* rect) const
{
    return WithCorners(*rect, [this](POINT* corners) {
        return ScreenToClient(&corners[0]) && ScreenToClient(&corners[1]);
    });
}

BOOL CeBaseWnd::ClientToScreen(POINT* point) const
{
    return ::ClientToScreen(m_hWnd, point);
}

BOOL CeBaseWnd::ClientToScreen(RECT* rect) const
{
    return WithCorners(*rect, [this](POINT* corners) {
        return ClientToScreen(&corners[0]) && ClientToScreen(&corners[1]);
    });
}

int CeBaseWnd::MapWindowPoints(HWND to, POINT* points, UINT count) const
{
    return ::MapWindowPoints(m_hWnd, to, points, count);
}

int CeBaseWnd::MapWindowPoints(HWND to, RECT* rect) const
{
    return WithCorners(*rect, [&](POINT* corners) { return MapWindowPoints(to, corners, 2); });
}

BOOL CeBaseWnd::CenterWindow(HWND over)
{
    const CenteringRects rects = GetStyle() & WS_CHILD
                                     ? RectsForChild(GetParent(), over)
                                     : RectsForTopLevel(over ? over : GetWindow(GW_OWNER));
    const CeSize size = WindowRectOf(m_hWnd).Size();
    const CePoint center = rects.over.CenterPoint();
    const int left = CenteredStart(center.x, size.cx, rects.area.left, rects.area.right);
    const int top = CenteredStart(center.y, size.cy, rects.area.top, rects.area.bottom);
    return SetWindowPos(nullptr, left, top, -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HDC CeBaseWnd::BeginPaint(PAINTSTRUCT* paint)
{
    return ::BeginPaint(m_hWnd, paint);
}

void CeBaseWnd::EndPaint(PAINTSTRUCT* paint)
{
    ::EndPaint(m_hWnd, paint);
}

HDC CeBaseWnd::GetDC()
{
    return ::GetDC(m_hWnd);
}

HDC CeBaseWnd::GetWindowDC()
{
    return ::GetWindowDC(m_hWnd);
}

int CeBaseWnd::ReleaseDC(HDC hdc)
{
    return ::ReleaseDC(m_hWnd, hdc);
}

BOOL CeBaseWnd::UpdateWindow()
{
    return ::UpdateWindow(m_hWnd);
}

BOOL CeBaseWnd::Invalidate(BOOL erase)
{
    return InvalidateRect(nullptr, erase);
}

BOOL CeBaseWnd::InvalidateRect(const RECT* rect, BOOL erase)
{
    return ::InvalidateRect(m_hWnd, rect, erase);
}

BOOL CeBaseWnd::ValidateRect(const RECT* rect)
{
    return ::ValidateRect(m_hWnd, rect);
}

BOOL CeBaseWnd::GetUpdateRect(RECT* rect, BOOL erase)
{
    return ::GetUpdateRect(m_hWnd, rect, erase);
}

int CeBaseWnd::GetUpdateRgn(HRGN region, BOOL erase)
{
    return ::GetUpdateRgn(m_hWnd, region, erase);
}

int CeBaseWnd::GetWindowRgn(HRGN region) const
{
    return ::GetWindowRgn(m_hWnd, region);
}

int CeBaseWnd::SetWindowRgn(HRGN region, BOOL redraw)
{
    return ::SetWindowRgn(m_hWnd, region, redraw);
}

BOOL CeBaseWnd::DrawMenuBar()
{
    return ::DrawMenuBar(m_hWnd);
}

BOOL CeBaseWnd::CreateCaret(HBITMAP bitmap)
{
    return ::CreateCaret(m_hWnd, bitmap, 0, 0);
}

BOOL CeBaseWnd::CreateSolidCaret(int cx, int cy)
{
    return ::CreateCaret(m_hWnd, nullptr, cx, cy);
}

BOOL CeBaseWnd::CreateGrayCaret(int cx, int cy)
{
    return ::CreateCaret(m_hWnd, FromParam<HBITMAP>(kGrayCaret), cx, cy);
}

BOOL CeBaseWnd::HideCaret()
{
    return ::HideCaret(m_hWnd);
}

BOOL CeBaseWnd::ShowCaret()
{
    return ::ShowCaret(m_hWnd);
}

int CeBaseWnd::ScrollWindowEx(int dx, int dy, UINT flags, const RECT* scroll, const RECT* clip,
                              HRGN updateRegion, RECT* updateRect)
{
    return ScrollWindowEx(dx, dy, scroll, clip, updateRegion, updateRect, flags);
}

int CeBaseWnd::ScrollWindowEx(int dx, int dy, const RECT* scroll, const RECT* clip,
                              HRGN updateRegion, RECT* updateRect, UINT flags)
{
    return ::ScrollWindowEx(m_hWnd, dx, dy, scroll, clip, updateRegion, updateRect, flags);
}

BOOL CeBaseWnd::GetScrollInfo(int bar, SCROLLINFO* info) const
{
    return ::GetScrollInfo(m_hWnd, bar, info);
}

int CeBaseWnd::SetScrollInfo(int bar, SCROLLINFO* info, BOOL redraw)
{
    return ::SetScrollInfo(m_hWnd, bar, info, redraw);
}

int CeBaseWnd::GetScrollPos(int bar) const
{
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_POS};
    return GetScrollInfo(bar, &info) ? info.nPos : 0;
}

int CeBaseWnd::SetScrollPos(int bar, int position, BOOL redraw)
{
    return ::SetScrollPos(m_hWnd, bar, position, redraw);
}

BOOL CeBaseWnd::GetScrollRange(int bar, int* minimum, int* maximum) const
{
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_RANGE};
    if (!GetScrollInfo(bar, &info))
        return FALSE;
    *minimum = info.nMin;
    *maximum = info.nMax;
    return TRUE;
}

BOOL CeBaseWnd::SetScrollRange(int bar, int minimum, int maximum, BOOL redraw)
{
    return ::SetScrollRange(m_hWnd, bar, minimum, maximum, redraw);
}

int CeBaseWnd::GetScrollLimit(int bar)
{
    int minimum = 0;
    int maximum = 0;
    GetScrollRange(bar, &minimum, &maximum);
    return maximum;
}

BOOL CeBaseWnd::ShowScrollBar(int bar, BOOL show)
{
    const DWORD bit = bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
    return SetWindowLongW(GWL_STYLE, show ? GetStyle() | bit : GetStyle() & ~bit) != 0;
}

BOOL CeBaseWnd::SHSipPreference(SIPSTATE state)
{
    return ::SHSipPreference(m_hWnd, state);
}

BOOL CeBaseWnd::SHDoneButton(DWORD state)
{
    return ::SHDoneButton(m_hWnd, state);
}

BOOL CeBaseWnd::SHSetNavBarText(const WCHAR* text)
{
    return ::SHSetNavBarText(m_hWnd, text);
}

BOOL CeBaseWnd::SHFullScreen(DWORD state)
{
    return ::SHFullScreen(m_hWnd, state);
}

void CeBaseWnd::SHShowOutOfMemory()
{
    ::SHShowOutOfMemory(m_hWnd, 0);
}
