// Where a window is, and points converted between windows and the screen.
#include "platform/windows/window_tree.h"

#include <span>

using namespace platform;

namespace {

// No window stands for the screen.
std::optional<POINT> OriginOf(HWND handle)
{
    if (!handle)
        return POINT{};
    const WindowPtr window = WindowOf(handle);
    return window ? std::optional(window->ClientOrigin()) : std::nullopt;
}

// Runs one of the window's measuring methods. On failure the result is left untouched.
BOOL Report(HWND handle, RECT (Window::*measure)() const, RECT* result)
{
    const WindowPtr window = WindowOf(handle);
    if (!window || !result)
        return FALSE;
    *result = (*window.*measure)();
    return TRUE;
}

BOOL MapPoint(HWND window, HWND from, HWND to, POINT* point)
{
    // The window is checked here because MapWindowPoints takes a null handle for the screen and
    // would not refuse it.
    if (!IsWindow(window) || !point)
        return FALSE;
    MapWindowPoints(from, to, point, 1);
    return TRUE;
}

} // namespace

BOOL GetWindowRect(HWND window, RECT* rect)
{
    return Report(window, &Window::ScreenRect, rect);
}

BOOL GetClientRect(HWND window, RECT* rect)
{
    return Report(window, &Window::ClientRect, rect);
}

BOOL ClientToScreen(HWND window, POINT* point)
{
    return MapPoint(window, window, nullptr, point);
}

BOOL ScreenToClient(HWND window, POINT* point)
{
    return MapPoint(window, nullptr, window, point);
}

int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count)
{
    const auto source = OriginOf(from);
    const auto destination = OriginOf(to);
    // The points stay unchanged on failure. The 0 returned then looks the same as a successful
    // shift by nothing.
    if (!source || !destination || !points)
        return 0;

    // From an origin at 100, 50 to one at 30, 20 the shift is 70, 30, so the point 5, 5 becomes
    // 75, 35.
    const POINT shift{source->x - destination->x, source->y - destination->y};
    for (POINT& point : std::span(points, count))
        point = {point.x + shift.x, point.y + shift.y};
    // The low word holds the horizontal shift and the high word the vertical one, each cut to 16
    // bits.
    return static_cast<int>(MAKELONG(shift.x, shift.y));
}
