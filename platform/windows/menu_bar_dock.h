// The strip along the bottom of the screen, and which window's menu bar is shown in it.
#pragma once

#include "platform/types.h"

namespace platform {

RECT MenuBarRect();

// Makes `bar` the menu bar of its owner: a WS_POPUP window with WS_EX_NOACTIVATE. From then on the
// window manager keeps it at MenuBarRect, shows it (if it has WS_VISIBLE) above the other windows
// while the owner is active, and addresses the messages of VK_F1 and VK_F2 to it. Under an active
// window that has no bar it stays in sight but gets no input.
void DockMenuBar(HWND bar);

// The bar of the window's top-level window, if it has one.
HWND MenuBarOf(HWND window);

// For the window manager, after a change to the top-level windows or the screen.
void ArrangeMenuBars();

} // namespace platform
