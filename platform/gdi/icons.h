// What the platform itself needs to know of an icon. Both answers are empty for a bad handle.
#pragma once

#include "platform/host.h"

namespace platform {

// Its largest picture, with straight alpha, for as long as the icon exists.
PixelView IconPixels(HICON icon);
SIZE NaturalIconSize(HICON icon);

} // namespace platform
