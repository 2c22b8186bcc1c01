/*
 * Draws shapes with soft edges from a function that gives the distance to the shape. FillShape
 * calls it for the middle of each pixel it visits and blends the colour in by the coverage that
 * follows. The two public functions supply the bounds and the distance.
 */
#include "platform/gdi/smooth_shapes.h"

#include "platform/gdi/graphics.h"

#include <cmath>
#include <limits>

namespace platform {
namespace {

// `distance` tells how far a spot lies outside the shape, and is negative within it.
template <class Distance>
void FillShape(HDC dc, const RECT& bounds, COLORREF color, Distance distance)
{
    WithContext(dc, [&](const DeviceContext& context) {
        // A distance of 0 gives half coverage, 0.5 outside none and 0.5 inside all of it. At 0.25
        // the coverage is 0.25, which becomes 63 of 255.
        context.OpenCanvas().Shade(bounds, [&](Pixel below, POINT point) {
            const double coverage =
                std::clamp(0.5 - distance(Spot{point.x + 0.5, point.y + 0.5}), 0.0, 1.0);
            return Blend(below, ToPixel(color), static_cast<unsigned>(coverage * kFullCoverage));
        });
    });
}

double DistanceToSegment(Spot spot, Spot from, Spot to)
{
    const Spot way{to.x - from.x, to.y - from.y};
    const Spot offset{spot.x - from.x, spot.y - from.y};
    // The clamp makes spots beyond an end measure to that end, which rounds it. `from` and `to`
    // must differ, since the squared length is the divisor.
    const double along = std::clamp(
        (offset.x * way.x + offset.y * way.y) / (way.x * way.x + way.y * way.y), 0.0, 1.0);
    return std::hypot(offset.x - along * way.x, offset.y - along * way.y);
}

} // namespace

void FillRoundedRect(HDC dc, const RECT& rect, double radius, COLORREF color)
{
    if (IsEmpty(rect))
        return;
    radius = std::min({radius, Width(rect) / 2.0, Height(rect) / 2.0});
    FillShape(dc, rect, color, [&](Spot spot) {
        const double dx =
            std::max({rect.left + radius - spot.x, spot.x - rect.right + radius, 0.0});
        const double dy =
            std::max({rect.top + radius - spot.y, spot.y - rect.bottom + radius, 0.0});
        return std::sqrt(dx * dx + dy * dy) - radius;
    });
}

void StrokePath(HDC dc, std::initializer_list<Spot> path, double width, COLORREF color)
{
    RECT bounds{};
    for (const Spot spot : path)
        bounds = Enclosure(bounds,
                           RectAt({static_cast<LONG>(spot.x), static_cast<LONG>(spot.y)}, {1, 1}));

    // Grown by the width, rounded up, so that half the stroke and its soft rim fit within the
    // bounds.
    FillShape(dc, Inset(bounds, -static_cast<int>(std::ceil(width))), color, [&](Spot spot) {
        double nearest = std::numeric_limits<double>::max();
        // Taking the nearest segment, rather than drawing them one by one, keeps joints from being
        // blended twice.
        for (const Spot* to = path.begin() + 1; to != path.end(); ++to)
            nearest = std::min(nearest, DistanceToSegment(spot, to[-1], *to));
        return nearest - width / 2;
    });
}

} // namespace platform
