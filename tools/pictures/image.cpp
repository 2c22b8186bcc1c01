/*
 * Cuts pictures out of a sheet and makes them opaque. Crop copies a rectangle, and Flatten
 * replaces each pixel by the colour that OpaqueColor picks from the pixel, the matte and the key.
 */
#include "tools/pictures/image.h"

#include <stdexcept>

namespace pictures {
namespace {

constexpr BYTE kHalfCovered = 128;

Color Blend(const Pixel& pixel, Color matte)
{
    const auto mix = [alpha = pixel.alpha](BYTE over, BYTE under) {
        // Adding half the divisor rounds to the nearest value: 1 over 0 with an alpha of 200 gives
        // 327 / 255 = 1, not 0.
        return static_cast<BYTE>((over * alpha + under * (kOpaque - alpha) + kOpaque / 2) /
                                 kOpaque);
    };
    return {mix(pixel.color.red, matte.red), mix(pixel.color.green, matte.green),
            mix(pixel.color.blue, matte.blue)};
}

// A drawn pixel that happens to have the key's colour would be a hole in the picture.
Color AvoidKey(Color color, Color key)
{
    if (color == key)
        color.blue ^= 1;
    return color;
}

Color OpaqueColor(const Pixel& pixel, const Backdrop& backdrop)
{
    const Color color = backdrop.matte ? Blend(pixel, *backdrop.matte) : pixel.color;
    if (!backdrop.key)
        return color;
    // With a matte, even a faint pixel has been blended and counts as drawn. Without one, an alpha
    // of 128 or more is drawn in full and anything less becomes the key.
    const bool drawn = backdrop.matte ? pixel.alpha > 0 : pixel.alpha >= kHalfCovered;
    return drawn ? AvoidKey(color, *backdrop.key) : *backdrop.key;
}

} // namespace

Image Crop(const Image& image, POINT origin, SIZE size)
{
    const LONG right = origin.x + size.cx;
    const LONG bottom = origin.y + size.cy;
    // At does not check its coordinates, so the rectangle must be checked here.
    if (origin.x < 0 || origin.y < 0 || right > image.size.cx || bottom > image.size.cy)
        throw std::runtime_error("a picture lies outside its sheet");

    Image part{size};
    for (LONG y = origin.y; y < bottom; ++y) {
        for (LONG x = origin.x; x < right; ++x)
            part.pixels.push_back(image.At(x, y));
    }
    return part;
}

Image Flatten(Image image, const Backdrop& backdrop)
{
    for (Pixel& pixel : image.pixels)
        pixel = {OpaqueColor(pixel, backdrop), kOpaque};
    return image;
}

} // namespace pictures
