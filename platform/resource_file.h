// A compiled resource script as it lies embedded in an executable.
#pragma once

#include "platform/types.h"

#include <span>

namespace platform {

using ResourceFile = std::span<const BYTE>;

} // namespace platform
