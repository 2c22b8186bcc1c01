// Creating and destroying windows.
#pragma once

#include "platform/windows/window.h"

namespace platform {

// CreateWindowExW, for a window that may come with its object.
HWND MakeWindow(CREATESTRUCTW request, std::shared_ptr<BuiltInWindow> object);

} // namespace platform
