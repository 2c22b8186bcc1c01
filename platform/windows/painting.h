// Which parts of which windows need painting, and getting them painted.
#pragma once

#include "platform/windows/window.h"

namespace platform {

// Draws on the screen for the window manager itself, until the end of the scope.
class ScreenContext {
public:
    ScreenContext(POINT origin, const Region& visible);
    ~ScreenContext();
    ScreenContext(const ScreenContext&) = delete;
    ScreenContext& operator=(const ScreenContext&) = delete;

    HDC Get() const { return m_dc; }

private:
    HDC m_dc;
};

// Has whatever can now be seen in a part of the screen painted anew.
void Expose(const Region& area);

// `area` is in the client area.
void Invalidate(Window& window, const Region& area, bool erase);

// Paints the frames and the shell's windows, and gives the next of the program's that needs
// WM_PAINT: parents before their children. With `only`, that window or none.
WindowPtr NextWindowToPaint(HWND only);

// Sends WM_PAINT, and validates a window that does not do so itself.
LRESULT SendPaint(Window& window);

} // namespace platform
