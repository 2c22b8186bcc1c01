// The z-order. Among top-level windows, the topmost ones stay above the rest and an owned window
// stays above its owner.
#pragma once

#include "platform/windows/window.h"

namespace platform {

// Puts the window beneath the sibling `after`, or at HWND_TOP or HWND_BOTTOM.
void Restack(Window& window, HWND after);

} // namespace platform
