// Rectangle arithmetic by value, for the platform's own code.
#pragma once

#include "platform/types.h"

#include <algorithm>

namespace platform {

// Negative when the sides are the wrong way round, as nothing here puts them in order.
constexpr int Width(const RECT& rect)
{
    return rect.right - rect.left;
}
constexpr int Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}
constexpr SIZE SizeOf(const RECT& rect)
{
    return {Width(rect), Height(rect)};
}
constexpr POINT TopLeft(const RECT& rect)
{
    return {rect.left, rect.top};
}
// Sides that have crossed count as empty too, which Intersection relies on.
constexpr bool IsEmpty(const RECT& rect)
{
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

// The left and top edges belong to the rectangle, the right and bottom do not, so neighbours that
// touch never share a point. From 0 to 10, 9 is inside and 10 is not.
constexpr bool Contains(const RECT& rect, POINT point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top &&
           point.y < rect.bottom;
}

constexpr RECT RectAt(POINT corner, SIZE size)
{
    return {corner.x, corner.y, corner.x + size.cx, corner.y + size.cy};
}

constexpr RECT Moved(const RECT& rect, POINT shift)
{
    return {rect.left + shift.x, rect.top + shift.y, rect.right + shift.x, rect.bottom + shift.y};
}

// Every side moves inwards, so the width falls by twice dx, and negative values grow the
// rectangle. An inset of 6 on a width of 10 leaves -2, which IsEmpty reports as empty.
constexpr RECT Inset(const RECT& rect, int dx, int dy)
{
    return {rect.left + dx, rect.top + dy, rect.right - dx, rect.bottom - dy};
}

constexpr RECT Inset(const RECT& rect, int margin)
{
    return Inset(rect, margin, margin);
}

// Accepts any two opposite corners, such as those of a rectangle dragged up and to the left.
constexpr RECT Normalized(const RECT& rect)
{
    return {std::min(rect.left, rect.right), std::min(rect.top, rect.bottom),
            std::max(rect.left, rect.right), std::max(rect.top, rect.bottom)};
}

constexpr RECT CenteredIn(const RECT& outer, SIZE size)
{
    // Halving drops the odd pixel: 40 within 101 starts at 30 and leaves 31 after it. A size
    // larger than the outer rectangle hangs over on both sides, so 14 within 10 starts at -2.
    return RectAt(
        {outer.left + (Width(outer) - size.cx) / 2, outer.top + (Height(outer) - size.cy) / 2},
        size);
}

// All zero when the two do not overlap.
constexpr RECT Intersection(const RECT& a, const RECT& b)
{
    // Without an overlap the sides cross: 0 to 10 and 20 to 30 give 20 to 10, which the next line
    // turns into zeros.
    const RECT common{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom)};
    return IsEmpty(common) ? RECT{} : common;
}

// The smallest rectangle around both; an empty one counts for nothing.
constexpr RECT Enclosure(const RECT& a, const RECT& b)
{
    // Without these checks an empty rectangle at the origin would stretch the result to reach it.
    if (IsEmpty(a))
        return IsEmpty(b) ? RECT{} : b;
    if (IsEmpty(b))
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

} // namespace platform
