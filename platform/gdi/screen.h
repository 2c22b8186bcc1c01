// The screen's pixels, on which the window manager opens contexts and which it hands to the host.
#pragma once

#include "platform/gdi/region.h"
#include "platform/host.h"
#include "platform/kernel/service.h"

#include <functional>

namespace platform {

class Surface;

class Screen : public Service<Screen> {
public:
    explicit Screen(SIZE size);

    SIZE Size() const;
    PixelView Pixels() const;

    // Blanks the screen, all of which then counts as changed. A new size of the same area, as
    // after a rotation, keeps the pixels at their address.
    void Resize(SIZE size);

    // What has been drawn on since the last call; empty when nothing has.
    RECT TakeDamage();

    // A context whose (0, 0) lies at `origin` and which draws only within `visible`, both in screen
    // pixels. `afterBlit` runs after each BitBlt to it.
    HDC OpenContext(POINT origin, const Region& visible, std::function<void()> afterBlit = {});
    // False for anything but an open context on the screen.
    bool CloseContext(HDC dc);

    // Fills `destination` with the pixels that lie `shift` before it.
    void Scroll(const Region& destination, POINT shift);

private:
    std::shared_ptr<Surface> m_surface;
};

} // namespace platform
