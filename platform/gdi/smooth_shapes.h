// Anti-aliased shapes, from which the theme builds its marks and rounded parts.
#pragma once

#include "platform/types.h"

#include <initializer_list>

namespace platform {

// In pixels, whose corners lie on the whole numbers.
struct Spot {
    double x;
    double y;
};

// A radius of half the shorter side or more gives a pill or a disc.
void FillRoundedRect(HDC dc, const RECT& rect, double radius, COLORREF color);

// With round ends and joints.
void StrokePath(HDC dc, std::initializer_list<Spot> path, double width, COLORREF color);

} // namespace platform
