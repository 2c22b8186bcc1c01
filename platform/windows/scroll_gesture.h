// The stylus while it holds a part of a scroll bar: an arrow or the track repeats its request, and
// the thumb follows.
#pragma once

#include "platform/host.h"
#include "platform/windows/scroll_bar.h"

namespace platform {

class ScrollGesture {
public:
    // Null unless the point, on the screen, is on a usable scroll bar of the window.
    static std::shared_ptr<ScrollGesture> At(const WindowPtr& window, POINT point);

    ScrollGesture(WindowPtr window, int bar, ScrollBar::Part part, POINT point);

    void Step();
    void MoveTo(POINT point);
    void Finish();

    bool IsWithin(const Window& window) const { return window.Encloses(*m_window); }
    std::optional<Milliseconds> NextStep() const { return m_nextStep; }
    std::optional<ScrollBar::Part> PressedPart(const Window& window, int bar) const;

private:
    ScrollBar Bar() const { return {*m_window, m_bar}; }
    void Request(UINT code, int position = 0) const;

    WindowPtr m_window;
    int m_bar;
    ScrollBar::Part m_part;
    POINT m_point; // in the window
    int m_grip;    // from the start of the thumb
    std::optional<int> m_thumbPosition;
    std::optional<Milliseconds> m_nextStep;
};

// Scrolls the window, or its nearest ancestor that has a vertical bar.
void ScrollByWheel(Window& window, int notches);

} // namespace platform
