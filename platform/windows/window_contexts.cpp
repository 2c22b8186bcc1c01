// The contexts through which a program draws on its windows.
#include "platform/gdi/rect.h"
#include "platform/gdi/screen.h"
#include "platform/windows/caret.h"
#include "platform/windows/display.h"
#include "platform/windows/window_tree.h"

#include <utility>

using namespace platform;

namespace {

HDC OpenContext(const Window& window, POINT origin, const Region& visible)
{
    Caret::Current().Lift();
    // A window that is hidden or has redrawing off still gets a context, with an empty region, so
    // that its program can run its drawing code as usual.
    if (!window.redraws || visible.IsEmpty())
        return Screen::Current().OpenContext(origin, {});
    return Screen::Current().OpenContext(origin, visible, [] { Display::Current().PresentBlit(); });
}

} // namespace

HDC BeginPaint(HWND handle, PAINTSTRUCT* paint)
{
    if (!paint)
        return nullptr;
    *paint = {};
    const WindowPtr window = WindowOf(handle);
    if (!window)
        return nullptr;

    window->awaitsBeginPaint = false;
    // Taken out before WM_ERASEBKGND is sent, so whatever is invalidated during that message stays
    // for the next paint. The client rectangle cuts off what lies outside the window's present
    // size.
    const Region area = std::exchange(window->invalid, {}) & window->ClientRect();
    const POINT origin = window->ClientOrigin();
    // The context clips in screen pixels while rcPaint stays in client coordinates: with the
    // origin at (10, 20), an area from (0, 0) to (50, 30) is clipped to (10, 20) to (60, 50).
    paint->hdc = OpenContext(*window, origin, window->VisibleClient() & area.Moved(origin));
    paint->rcPaint = area.Bounds();
    Display::Current().NotePaintBegun();
    if (std::exchange(window->needsErase, false))
        SendMessageW(handle, WM_ERASEBKGND, ToParam(paint->hdc), 0);
    return paint->hdc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* paint)
{
    if (!paint || !Screen::Current().CloseContext(paint->hdc))
        return FALSE;
    // Noted only once a context has really been closed, to match the note made in BeginPaint.
    Display::Current().NotePaintEnded();
    return TRUE;
}

HDC GetDC(HWND handle)
{
    if (!handle)
        return GetWindowDC(handle);
    const WindowPtr window = WindowOf(handle);
    return window ? OpenContext(*window, window->ClientOrigin(), window->VisibleClient()) : nullptr;
}

HDC GetWindowDC(HWND handle)
{
    if (!handle) {
        const Window& desktop = WindowTree::Current().Desktop();
        // The whole desktop rectangle is used, with no windows subtracted, so this context draws
        // over them.
        return OpenContext(desktop, {}, desktop.rect);
    }
    const WindowPtr window = WindowOf(handle);
    if (!window)
        return nullptr;
    // The origin is the window's corner, not the client area's, so the frame can be drawn too.
    return OpenContext(*window, TopLeft(window->ScreenRect()), window->VisibleWithoutChildren());
}

int ReleaseDC(HWND, HDC dc)
{
    return Screen::Current().CloseContext(dc);
}
