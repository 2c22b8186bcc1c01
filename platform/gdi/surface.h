// A rectangle of pixels: the screen, a bitmap or a picture of an icon. Copies share their pixels
// until one of them is drawn on.
#pragma once

#include "platform/gdi/rect.h"
#include "platform/host.h"

#include <memory>
#include <utility>

namespace platform {

// 0xAARRGGBB. The alpha is 0 everywhere but in icons.
using Pixel = std::uint32_t;

constexpr Pixel kBlackPixel = 0x000000;
constexpr Pixel kWhitePixel = 0xFFFFFF;
constexpr int kAlphaShift = 24;
constexpr unsigned kFullCoverage = 255;

constexpr Pixel ToPixel(COLORREF color)
{
    return GetRValue(color) << 16 | GetGValue(color) << 8 | GetBValue(color);
}

constexpr COLORREF ToColor(Pixel pixel)
{
    return RGB(LOBYTE(pixel >> 16), LOBYTE(pixel >> 8), LOBYTE(pixel));
}

constexpr Pixel Blend(Pixel below, Pixel above, unsigned coverage)
{
    const auto mix = [=](Pixel channel) {
        const auto sum =
            (above & channel) * coverage + (below & channel) * (kFullCoverage - coverage);
        return (sum + channel / 2) / kFullCoverage & channel;
    };
    return mix(0xFF0000) | mix(0x00FF00) | mix(0x0000FF);
}

class Surface {
public:
    // Black.
    explicit Surface(SIZE size);

    static bool IsValidSize(SIZE size);

    SIZE Size() const { return m_size; }
    RECT Bounds() const { return RectAt({}, m_size); }
    PixelView View() const { return {m_pixels.get(), m_size}; }
    const Pixel* At(POINT point) const { return m_pixels.get() + Offset(point); }
    Surface Cropped(const RECT& area) const;

    // The first pixel of an area that the caller is about to change.
    Pixel* Edit(const RECT& area);
    RECT TakeDamage() { return std::exchange(m_damage, {}); }

    // Blanks the surface, in the same memory if the number of pixels stays the same.
    void Reset(SIZE size);

private:
    std::ptrdiff_t Offset(POINT point) const
    {
        return std::ptrdiff_t{point.y} * m_size.cx + point.x;
    }

    SIZE m_size;
    std::shared_ptr<Pixel[]> m_pixels;
    RECT m_damage{};
};

} // namespace platform
