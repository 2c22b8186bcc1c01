// Rasterises a drawing.
#pragma once

#include "tools/pictures/image.h"

#include <filesystem>

namespace pictures {

// At the size in pixels that the file itself gives.
Image RenderSvg(const std::filesystem::path& path);

} // namespace pictures
