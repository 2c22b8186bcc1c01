// Which top-level window is the active one, and which window has the keyboard focus.
#pragma once

#include "platform/kernel/service.h"
#include "platform/windows/window.h"

namespace platform {

class Activation : public Service<Activation> {
public:
    HWND Active() const { return m_active; }
    HWND Focus() const { return m_focus; }

    // Of a window that a modal dialog has disabled, that dialog is activated instead.
    void Activate(Window& window);
    bool GiveFocus(Window& window);
    void MoveFocus(HWND handle);

    // Passes on the activation and the focus if they lie within a window that cannot keep them.
    void Withdraw(Window& window);

    // While the host's window lacks the desktop's focus, the active window is told that it is not,
    // and a window that becomes the active one is not told until the focus is back.
    bool HostHasFocus() const { return m_hostHasFocus; }
    void SetHostFocus(bool focused);

private:
    void SwitchTo(const WindowPtr& window);
    void TellWindows(HWND previous);
    void RestoreFocus(const Window& window);

    HWND m_active = nullptr;
    HWND m_toldActive = nullptr;
    HWND m_focus = nullptr;
    bool m_hostHasFocus = true;
};

} // namespace platform
