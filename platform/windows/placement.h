// Changing where a window is, how large it is and whether it is shown.
#pragma once

#include "platform/windows/window.h"

#include <functional>

namespace platform {

// Makes a change to the window's record and sees to what follows on the screen. A window that has
// moved or changed size is painted anew as a whole, and is sent WM_MOVE and WM_SIZE.
void Rearrange(Window& window, const std::function<void()>& change);

// Shows or hides it, without WM_SHOWWINDOW and without activating it. A window that is hidden
// gives up the activation, the focus and the capture.
void SetVisible(Window& window, bool visible);

void SendMove(const Window& window);
void SendSize(const Window& window);

inline void MoveWindowTo(HWND window, const RECT& rect)
{
    MoveWindow(window, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
}

} // namespace platform
