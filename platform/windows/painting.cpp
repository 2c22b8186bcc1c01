/*
 * Records what has to be painted and later turns those records into frame painting, WM_ERASEBKGND
 * and WM_PAINT. Expose hands a screen region down the tree: children take their shares in list
 * order, the parent's client area gets what they leave, and ground that no window covers is filled
 * at once. The marks then wait in the window until NextWindowToPaint or UpdateWindow comes to
 * them. Exposure works in screen coordinates, while `invalid` is kept in client coordinates.
 */
#include "platform/windows/painting.h"

#include "platform/gdi/rect.h"
#include "platform/gdi/screen.h"
#include "platform/gdi/theme.h"
#include "platform/gdi_guards.h"
#include "platform/windows/caret.h"
#include "platform/windows/frame.h"
#include "platform/windows/window_tree.h"

#include <utility>

namespace platform {
namespace {

// An erase once asked for stays due: a later call with `erase` false adds its area without
// withdrawing it.
void MarkInvalid(Window& window, const Region& area, bool erase)
{
    if (area.IsEmpty())
        return;
    window.invalid |= area;
    window.needsErase |= erase;
}

void ExposeWindow(Window& window, Region area, bool erase);

// Shares out a part of the screen among the children, and answers what none of them covers.
Region ExposeChildren(const Window& window, Region area, bool erase)
{
    // The order of the children matters: an earlier one takes its outline out of `area`, so those
    // behind it are not marked where it covers them.
    for (const WindowPtr& child : window.children) {
        if (child->WantsToShow()) {
            const Region outline = child->Outline();
            ExposeWindow(*child, area & outline, erase);
            area -= outline;
        }
    }
    return area;
}

void ExposeWindow(Window& window, Region area, bool erase)
{
    if (area.IsEmpty())
        return;
    const RECT client = window.ClientScreenRect();
    // The frame has a flag and no region, so exposing the smallest part outside the client area
    // sets it.
    window.frameIsInvalid |= !(area - client).IsEmpty();
    area = ExposeChildren(window, area & client, erase);
    // With the client area at (100, 50) on the screen, a part that starts at (110, 60) is stored
    // as starting at (10, 10).
    MarkInvalid(window, area.Moved({-client.left, -client.top}), erase);
}

// A window whose WM_PAINT is under way is passed over, or a message box opened from there would
// have it painted without end.
bool NeedsPaint(const Window& window)
{
    return !window.invalid.IsEmpty() && !window.awaitsBeginPaint;
}

WindowPtr FindWindowToPaint(const Window& parent, HWND only)
{
    for (const WindowPtr& window : parent.children) {
        // This passes over the descendants too, and their marks stay for later.
        if (!window->WantsToShow() || !window->redraws)
            continue;
        if (window->frameIsInvalid)
            PaintFrame(*window);
        if (NeedsPaint(*window) && (!only || window->handle == only))
            return window;
        if (WindowPtr descendant = FindWindowToPaint(*window, only))
            return descendant;
    }
    return nullptr;
}

void PaintNow(Window& window)
{
    if (!window.IsShown() || !window.redraws)
        return;
    if (window.frameIsInvalid)
        PaintFrame(window);
    if (NeedsPaint(window))
        SendPaint(window);
    // The procedures called from here may create or destroy windows, so the loop goes over a copy,
    // which also keeps the children alive.
    for (const WindowPtr& child : std::vector(window.children))
        PaintNow(*child);
}

void EraseNow(Window& window)
{
    // The flag is cleared before the message is sent, so a handler that asks for the update area
    // does not start the erasing again.
    if (!std::exchange(window.needsErase, false))
        return;
    const POINT origin = window.ClientOrigin();
    const ScreenContext context(origin, window.VisibleClient() & window.invalid.Moved(origin));
    SendMessageW(window.handle, WM_ERASEBKGND, ToParam(context.Get()), 0);
}

} // namespace

ScreenContext::ScreenContext(POINT origin, const Region& visible)
{
    Caret::Current().Lift();
    m_dc = Screen::Current().OpenContext(origin, visible);
}

ScreenContext::~ScreenContext()
{
    Screen::Current().CloseContext(m_dc);
}

void Expose(const Region& area)
{
    if (area.IsEmpty())
        return;
    const Window& desktop = WindowTree::Current().Desktop();
    const ScreenContext bare({}, ExposeChildren(desktop, area, true));
    FillSolidRect(bare.Get(), desktop.rect, theme::kFace);
}

void Invalidate(Window& window, const Region& area, bool erase)
{
    const Region inside = area & window.ClientRect();
    MarkInvalid(window, inside, erase);
    // Without that style the parent may draw across its children, so they have to be painted again
    // as well.
    if (!window.HasStyle(WS_CLIPCHILDREN))
        ExposeChildren(window, inside.Moved(window.ClientOrigin()), erase);
}

WindowPtr NextWindowToPaint(HWND only)
{
    for (;;) {
        const WindowPtr window = FindWindowToPaint(WindowTree::Current().Desktop(), only);
        if (!window || !window->belongsToShell)
            return window;
        SendPaint(*window);
    }
}

LRESULT SendPaint(Window& window)
{
    // The procedure may destroy the window, whose record is still used afterwards.
    const WindowPtr kept = window.shared_from_this();
    window.awaitsBeginPaint = true;
    const LRESULT result = SendMessageW(window.handle, WM_PAINT, 0, 0);
    // If the flag is still set, the area is validated here; otherwise the same window would be
    // found for painting again and again.
    if (std::exchange(window.awaitsBeginPaint, false))
        ValidateRect(window.handle, nullptr);
    return result;
}

} // namespace platform

using namespace platform;

BOOL InvalidateRect(HWND handle, const RECT* rect, BOOL erase)
{
    const WindowPtr window = WindowOf(handle);
    if (window)
        Invalidate(*window, rect ? *rect : window->ClientRect(), erase);
    return window != nullptr;
}

BOOL ValidateRect(HWND handle, const RECT* rect)
{
    const WindowPtr window = WindowOf(handle);
    if (!window)
        return FALSE;
    window->invalid = rect ? window->invalid - *rect : Region();
    // Validating a part keeps a pending erase for the rest; it lapses when nothing is left.
    window->needsErase &= !window->invalid.IsEmpty();
    return TRUE;
}

BOOL GetUpdateRect(HWND handle, RECT* rect, BOOL erase)
{
    const WindowPtr window = WindowOf(handle);
    if (!window)
        return FALSE;
    if (erase)
        EraseNow(*window);
    if (rect)
        *rect = window->invalid.Bounds();
    return !window->invalid.IsEmpty();
}

int GetUpdateRgn(HWND handle, HRGN region, BOOL erase)
{
    const WindowPtr window = WindowOf(handle);
    const auto result = FindRegion(region);
    if (!window || !result)
        return ERROR;
    if (erase)
        EraseNow(*window);
    *result = window->invalid;
    return result->Complexity();
}

BOOL UpdateWindow(HWND handle)
{
    const WindowPtr window = WindowOf(handle);
    if (window)
        PaintNow(*window);
    return window != nullptr;
}
