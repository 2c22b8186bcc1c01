// What the desktop's environment variables say about the device.
#pragma once

#include "platform/device.h"

#include <string_view>

namespace platform {

// Reads WIDTHxHEIGHT@DPI. Throws StartupError for anything else and for a screen beyond use.
ScreenMode ParseScreenMode(std::string_view text);

// SOLITAIRES_SCREEN if it is set.
ScreenMode ChosenScreen(ScreenMode byDefault);

std::filesystem::path UserDataFolder();

} // namespace platform
