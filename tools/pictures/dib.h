// Encodes pictures as the files that a resource script takes.
#pragma once

#include "tools/pictures/image.h"

#include <span>
#include <string>

namespace pictures {

// A .bmp file of 24 bits a pixel.
std::string EncodeBitmap(const Image& image);

// An .ico file whose images have 32 bits a pixel.
std::string EncodeIcon(std::span<const Image> images);

} // namespace pictures
