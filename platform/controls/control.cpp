/*
 * Gives the controls their common behaviour on top of BuiltInWindow. HandleMessage turns window
 * messages into calls of the On methods, Paint and DialogCode; a derived class may take a message
 * first and pass the rest here. The mouse is followed only between BeginTracking and EndTracking,
 * with m_tracking telling a control's own release of the capture from a loss of it. The remaining
 * methods help to paint, scroll and report to the parent, which has a say in colours, owner
 * drawing and the answer to a notification.
 */
#include "platform/controls/control.h"

#include "platform/dialogs.h"
#include "platform/gdi_guards.h"
#include "platform/kernel/environment.h"
#include "platform/kernel/text.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr int kTextPadding = 3; // at 96 dots per inch

} // namespace

LRESULT Control::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        OnCreate();
        // Layout follows OnCreate, which may have made the windows to be laid out.
        OnLayoutChanged();
        return 0;
    case WM_SETFONT:
        m_font = FromParam<HFONT>(wParam);
        [[fallthrough]];
    case WM_SIZE:
        OnLayoutChanged();
        Invalidate();
        return 0;
    case WM_GETFONT:
        return ToParam(Font());
    case WM_GETDLGCODE:
        return DialogCode(static_cast<UINT>(wParam));
    case WM_PAINT:
        return PaintWith([this](HDC dc) {
            SelectObject(dc, Font());
            Paint(dc);
        });
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        Invalidate();
        OnFocusChanged(message == WM_SETFOCUS);
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(static_cast<UINT>(wParam));
        return 0;
    case WM_CHAR:
        OnCharacter(static_cast<WCHAR>(wParam));
        return 0;
    case WM_LBUTTONDOWN:
        OnPress(PointFromParam(lParam));
        return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        HandleTracking(message, PointFromParam(lParam));
        return 0;
    case WM_ENABLE:
    case WM_SETTEXT:
        Invalidate();
        [[fallthrough]];
    default:
        return BuiltInWindow::HandleMessage(message, wParam, lParam);
    }
}

void Control::BeginTracking()
{
    if (GetCapture() != Handle())
        SetCapture(Handle());
    m_tracking = true;
}

void Control::EndTracking()
{
    // The flag falls before the capture does, so the WM_CAPTURECHANGED that follows is not taken
    // for a loss; for a button that would cancel the click.
    if (std::exchange(m_tracking, false))
        ReleaseCapture();
}

int Control::Id() const
{
    return GetDlgCtrlID(Handle());
}

theme::State Control::ThemeState() const
{
    return {.disabled = !IsWindowEnabled(Handle()), .focused = HasFocus()};
}

COLORREF Control::PaintBackground(HDC dc, UINT colorMessage) const
{
    // Set beforehand so that a parent that leaves the colour alone gets the default; a disabled
    // control ignores the parent's choice of text colour.
    SetTextColor(dc, theme::kText);
    const auto brush = FromParam<HBRUSH>(
        SendMessageW(GetParent(Handle()), colorMessage, ToParam(dc), ToParam(Handle())));
    const RECT client = ClientRect();
    FillRect(dc, &client, brush ? brush : GetSysColorBrush(COLOR_WINDOW));
    return IsWindowEnabled(Handle()) ? GetTextColor(dc) : theme::kDisabledText;
}

void Control::DrawByOwner(HDC dc, DRAWITEMSTRUCT item) const
{
    const ScopedContextState state(dc);
    const RECT& rect = item.rcItem;
    IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    item.CtlID = Id();
    item.hwndItem = Handle();
    item.hDC = dc;
    SendMessageW(GetParent(Handle()), WM_DRAWITEM, Id(), ToParam(&item));
}

void Control::SetScrollBar(int bar, int length, int page, int position) const
{
    // The range includes its end: a length of 10 gives 0 to 9, and with a page of 4 the last
    // position is 6.
    const SCROLLINFO info{.cbSize = sizeof info,
                          .fMask = SIF_RANGE | SIF_PAGE | SIF_POS,
                          .nMax = std::max(0, length - 1),
                          .nPage = static_cast<UINT>(page),
                          .nPos = position};
    SetScrollInfo(Handle(), bar, &info, TRUE);
}

int Control::RequestedPosition(int bar, WPARAM request, int lineStep) const
{
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS};
    GetScrollInfo(Handle(), bar, &info);
    // Paging keeps one line in view: a page of 10 with a step of 1 moves 9. The answers below are
    // not bounded, so a line up from 0 gives -1.
    const int page = std::max(static_cast<int>(info.nPage) - lineStep, lineStep);
    switch (LOWORD(request)) {
    case SB_LINEUP:
        return info.nPos - lineStep;
    case SB_LINEDOWN:
        return info.nPos + lineStep;
    case SB_PAGEUP:
        return info.nPos - page;
    case SB_PAGEDOWN:
        return info.nPos + page;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        return HIWORD(request);
    case SB_TOP:
        return info.nMin;
    case SB_BOTTOM:
        return info.nMax;
    default:
        return info.nPos;
    }
}

void Control::SendCommand(UINT code) const
{
    SendMessageW(GetParent(Handle()), WM_COMMAND, MAKEWPARAM(Id(), code), ToParam(Handle()));
}

LRESULT Control::SendNotification(UINT code) const
{
    NMHDR header{};
    return SendNotification(code, header);
}

LRESULT Control::SendNotification(UINT code, NMHDR& header) const
{
    // The header has to be the first member of a larger record such as NMLVKEYDOWN, because the
    // parent gets only its address.
    header = {Handle(), static_cast<UINT_PTR>(Id()), code};
    return SendMessageW(GetParent(Handle()), WM_NOTIFY, Id(), ToParam(&header));
}

void Control::HandleTracking(UINT message, POINT point)
{
    if (!m_tracking)
        return;
    if (message == WM_MOUSEMOVE) {
        OnDrag(point);
    } else if (message == WM_LBUTTONUP) {
        // Ended first so that OnRelease may begin tracking anew, as ComboBox does.
        EndTracking();
        OnRelease(point);
    } else {
        m_tracking = false;
        OnTrackingLost();
    }
}

std::u16string_view TextParam(LPARAM lParam)
{
    return TextOrEmpty(FromParam<const WCHAR*>(lParam));
}

int TextPadding()
{
    return Scaled(kTextPadding);
}

} // namespace platform
