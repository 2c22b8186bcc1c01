// A picture in memory, and the ways of making it opaque for a bitmap resource.
#pragma once

#include "platform/types.h"

#include <optional>
#include <vector>

namespace pictures {

struct Color {
    BYTE red = 0;
    BYTE green = 0;
    BYTE blue = 0;

    bool operator==(const Color&) const = default;
};

constexpr BYTE kOpaque = 255;

struct Pixel {
    Color color; // not multiplied by the alpha
    BYTE alpha = 0;
};

struct Image {
    SIZE size{};
    std::vector<Pixel> pixels; // row by row, from the top

    const Pixel& At(LONG x, LONG y) const { return pixels[y * size.cx + x]; }
};

// What becomes of the pixels that a drawing does not cover, or covers in part.
struct Backdrop {
    std::optional<Color> key;   // marks the uncovered pixels
    std::optional<Color> matte; // is blended into the edges; without one they are hard
};

Image Crop(const Image& image, POINT origin, SIZE size);
Image Flatten(Image image, const Backdrop& backdrop);

} // namespace pictures
