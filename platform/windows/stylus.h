// Turns what the stylus and the wheel do into messages, and keeps the capture.
#pragma once

#include "platform/kernel/service.h"
#include "platform/windows/scroll_gesture.h"

namespace platform {

class Stylus : public Service<Stylus> {
public:
    // Points are on the screen.
    std::optional<MSG> Press(POINT point);
    std::optional<MSG> Move(POINT point);
    std::optional<MSG> Lift(POINT point);
    void TurnWheel(POINT point, int notches) const;

    POINT Position() const { return m_position; }
    bool IsDown() const { return m_isDown; }

    HWND Capture() const { return m_capture; }
    void SetCapture(HWND window);

    // Ends the capture, with WM_CANCELMODE, and any hold on a scroll bar. The rest of the present
    // stroke goes only to a window that captures it anew.
    void Cancel();
    // Ends the capture and the hold where they lie within the window.
    void Withdraw(const Window& window);

    std::optional<ScrollBar::Part> PressedPart(const Window& window, int bar) const;
    std::optional<Milliseconds> NextRepeat() const;
    void RepeatIfDue();

private:
    struct Tap {
        HWND window = nullptr;
        POINT point{};
        Milliseconds time{};
    };

    WindowPtr UsableWindowAt(POINT point) const;
    WindowPtr Recipient() const;
    bool CompletesDoubleTap(const Window& window);
    std::optional<MSG> MessageFor(const WindowPtr& window, UINT message) const;
    void FinishScrolling();

    POINT m_position{};
    bool m_isDown = false;
    bool m_pressWasDelivered = false;
    Tap m_lastTap;
    HWND m_capture = nullptr;
    std::shared_ptr<ScrollGesture> m_scrolling;
};

// How far the stylus may stray and still count as being on the same spot.
bool IsSameSpot(POINT a, POINT b);

} // namespace platform
