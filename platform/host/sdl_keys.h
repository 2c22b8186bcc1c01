// The desktop's keys as the device's.
#pragma once

#include "platform/types.h"

#include <SDL.h>

#include <optional>

namespace platform {

std::optional<UINT> VirtualKeyOf(const SDL_Keysym& key);

} // namespace platform
