// A dialog's description, read from either of the two resource formats.
#pragma once

#include "platform/dialogs.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct WindowTemplate {
    std::u16string className;
    std::u16string text;
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT place{}; // in pixels; a frame's is that of its client area
    int id = 0;
};

struct DialogTemplate {
    WindowTemplate frame;
    std::vector<WindowTemplate> controls;
};

// None if the resource is missing or cut short.
std::optional<DialogTemplate> ReadDialogTemplate(const DLGTEMPLATE* resource);

} // namespace platform
