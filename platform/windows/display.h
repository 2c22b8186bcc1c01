// The screen as the windows see it: its orientation, its work area, and when the host gets to see
// what has been drawn.
#pragma once

#include "platform/kernel/service.h"
#include "platform/windowing.h"

namespace platform {

class Display : public Service<Display> {
public:
    RECT Bounds() const;
    RECT WorkArea() const; // all but the top bar

    DWORD Orientation() const { return m_orientation; }
    void Rotate();

    void Present();

    // An animation is a series of blits without a message in between, so each is shown at once.
    // One that is part of a paint waits for the rest of the picture.
    void PresentBlit();
    void NotePaintBegun() { ++m_openPaints; }
    void NotePaintEnded() { --m_openPaints; }

private:
    DWORD m_orientation = DMDO_0;
    int m_openPaints = 0;
};

} // namespace platform
