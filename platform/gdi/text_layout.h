// Breaks a text into the lines that DrawTextW draws.
#pragma once

#include "platform/gdi/typeface.h"

#include <string>

namespace platform {

// `format` is that of DrawTextW.
std::vector<std::u16string> LayOutText(std::u16string_view text, Typeface& typeface, int width,
                                       UINT format);

} // namespace platform
