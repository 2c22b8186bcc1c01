/*
 * Keeps a pixel set in a pixman region and gives it the behaviour of a value. Each constructor
 * first makes an empty region through the default one, so that copying, swapping and the
 * destructor meet an initialised member. The compound operators write their result back into the
 * region they read.
 */
#include "platform/gdi/region.h"

#include "platform/gdi.h"
#include "platform/gdi/rect.h"

#include <utility>

namespace platform {

Region::Region()
{
    pixman_region32_init(&m_region);
}

Region::Region(const RECT& rect) : Region()
{
    const pixman_box32_t box{rect.left, rect.top, rect.right, rect.bottom};
    // An empty rectangle leaves the region empty, as the default constructor made it.
    if (!platform::IsEmpty(rect))
        pixman_region32_reset(&m_region, &box);
}

Region::Region(const Region& other) : Region()
{
    pixman_region32_copy(&m_region, &other.m_region);
}

Region::Region(Region&& other) noexcept : Region()
{
    std::swap(m_region, other.m_region);
}

// `other` is already a copy or a moved value, so the swap cannot fail, self-assignment works, and
// the old boxes are freed with `other`.
Region& Region::operator=(Region other) noexcept
{
    std::swap(m_region, other.m_region);
    return *this;
}

Region::~Region()
{
    pixman_region32_fini(&m_region);
}

bool Region::IsEmpty() const
{
    return !pixman_region32_not_empty(&m_region);
}

bool Region::Contains(POINT point) const
{
    return pixman_region32_contains_point(&m_region, point.x, point.y, nullptr);
}

RECT Region::Bounds() const
{
    return IsEmpty() ? RECT{} : ToRect(m_region.extents);
}

int Region::Complexity() const
{
    if (IsEmpty())
        return NULLREGION;
    // A rectangle with a hole in its middle takes four boxes and is a COMPLEXREGION.
    return Boxes().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

Region Region::Moved(POINT shift) const
{
    Region moved = *this;
    pixman_region32_translate(&moved.m_region, shift.x, shift.y);
    return moved;
}

Region& Region::operator|=(const Region& other)
{
    pixman_region32_union(&m_region, &m_region, &other.m_region);
    return *this;
}

Region& Region::operator&=(const Region& other)
{
    pixman_region32_intersect(&m_region, &m_region, &other.m_region);
    return *this;
}

Region& Region::operator-=(const Region& other)
{
    pixman_region32_subtract(&m_region, &m_region, &other.m_region);
    return *this;
}

std::span<const pixman_box32_t> Region::Boxes() const
{
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(&m_region, &count);
    return {boxes, static_cast<std::size_t>(count)};
}

} // namespace platform
