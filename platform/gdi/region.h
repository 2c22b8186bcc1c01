// A set of pixels, as a value.
#pragma once

#include "platform/types.h"

#include <pixman.h>

#include <memory>
#include <ranges>
#include <span>

namespace platform {

class Region {
public:
    Region();
    Region(const RECT& rect); // a rectangle serves wherever a region is expected
    Region(const Region& other);
    Region(Region&& other) noexcept;
    Region& operator=(Region other) noexcept;
    ~Region();

    bool IsEmpty() const;
    bool Contains(POINT point) const;
    RECT Bounds() const;    // all zero when empty
    int Complexity() const; // NULLREGION, SIMPLEREGION or COMPLEXREGION

    // Disjoint, from top to bottom and from left to right. Valid until the region changes.
    auto Rects() const { return Boxes() | std::views::transform(ToRect); }

    Region Moved(POINT shift) const;
    Region& operator|=(const Region& other);
    Region& operator&=(const Region& other);
    Region& operator-=(const Region& other);

    friend Region operator|(Region a, const Region& b) { return std::move(a |= b); }
    friend Region operator&(Region a, const Region& b) { return std::move(a &= b); }
    friend Region operator-(Region a, const Region& b) { return std::move(a -= b); }

private:
    static RECT ToRect(const pixman_box32_t& box) { return {box.x1, box.y1, box.x2, box.y2}; }
    std::span<const pixman_box32_t> Boxes() const;

    pixman_region32_t m_region;
};

// The region behind a handle, to read or to change; null for a bad handle.
std::shared_ptr<Region> FindRegion(HRGN handle);

} // namespace platform
