// The nested message loop of a dialog, message box, popup menu or drop-down list.
#pragma once

#include "platform/windowing.h"

#include <functional>
#include <vector>

namespace platform {

class ModalLoop {
public:
    // Says whether it took the message; the others are translated and dispatched.
    using Filter = std::function<bool(MSG&)>;

    // Ends the present capture, so take your own afterwards. `cancel` does what Esc would and is
    // called when the host wants the program to end; a loop that outlasts it is ended anyway.
    explicit ModalLoop(std::function<void()> cancel);

    // Runs until End is called, even beforehand. False if it stopped without that: `window` was
    // destroyed, cancelling was refused, or WM_QUIT came, which is left for the loops outside.
    bool Run(HWND window, const Filter& filter);
    void End() { m_ended = true; }
    bool HasEnded() const { return m_ended; }

private:
    std::function<void()> m_cancel;
    bool m_ended = false;
};

// Disables every other top-level window that is enabled, for as long as it lives. End it before
// hiding or destroying the window, so that the activation can go back to one of them.
// Taps that are still waiting were aimed at those, and are dropped: one made during an animation
// must not answer the dialog that follows it. Keys may be typed ahead.
class ExclusiveInput {
public:
    explicit ExclusiveInput(HWND window);
    ~ExclusiveInput();
    ExclusiveInput(const ExclusiveInput&) = delete;
    ExclusiveInput& operator=(const ExclusiveInput&) = delete;

private:
    std::vector<HWND> m_disabled;
};

} // namespace platform
