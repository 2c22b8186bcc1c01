// Decodes the device-independent bitmaps in which resources hold their pictures.
#pragma once

#include "platform/gdi/surface.h"

#include <span>

namespace platform {

enum class DibKind {
    Bitmap, // 24 bits a pixel
    Icon    // 32 bits a pixel with alpha, followed by a mask that the alpha makes needless
};

// None for any other format, or when bytes are missing.
std::optional<Surface> DecodeDib(std::span<const BYTE> bytes, DibKind kind);

} // namespace platform
