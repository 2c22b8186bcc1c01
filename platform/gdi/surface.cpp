/*
 * Allocates, copies and blanks the pixels behind a Surface. Edit is the gate for writing: it
 * separates shared pixels and widens the damage, and Reset goes through it as well.
 */
#include "platform/gdi/surface.h"

#include <cstdlib>
#include <new>

namespace platform {
namespace {

constexpr int kMaxSide = 16384;

std::size_t Area(SIZE size)
{
    return static_cast<std::size_t>(size.cx) * size.cy;
}

// From calloc, so that the pages of a large surface cost nothing until they are drawn on.
std::shared_ptr<Pixel[]> BlackPixels(SIZE size)
{
    auto* const pixels = static_cast<Pixel*>(std::calloc(Area(size), sizeof(Pixel)));
    if (!pixels)
        throw std::bad_alloc();
    return {pixels, std::free};
}

} // namespace

Surface::Surface(SIZE size) : m_size(size), m_pixels(BlackPixels(size)) {}

bool Surface::IsValidSize(SIZE size)
{
    return size.cx > 0 && size.cy > 0 && size.cx <= kMaxSide && size.cy <= kMaxSide;
}

Surface Surface::Cropped(const RECT& area) const
{
    // The area must lie within the surface, as the rows are copied unchecked.
    Surface cropped(SizeOf(area));
    Pixel* next = cropped.m_pixels.get();
    for (int y = area.top; y < area.bottom; ++y)
        next = std::copy_n(At({area.left, y}), Width(area), next);
    return cropped;
}

Pixel* Surface::Edit(const RECT& area)
{
    // Other holders keep the old picture. Pointers taken earlier from At or View still refer to
    // that one.
    if (m_pixels.use_count() > 1)
        m_pixels = Cropped(Bounds()).m_pixels;
    m_damage = Enclosure(m_damage, area);
    return m_pixels.get() + Offset(TopLeft(area));
}

void Surface::Reset(SIZE size)
{
    // 240 by 320 and 320 by 240 both have 76800 pixels and keep the memory. The size must be set
    // before Edit, which reckons with it.
    if (Area(size) != Area(m_size))
        m_pixels = BlackPixels(size);
    m_size = size;
    m_damage = {};
    std::fill_n(Edit(Bounds()), Area(size), kBlackPixel);
}

} // namespace platform
