// A surface seen through an origin and a clip region. All drawing comes down to these operations.
#pragma once

#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"

#include <optional>

namespace platform {

class Canvas {
public:
    // The origin and the clip region are in the surface's pixels, all other arguments relative to
    // the origin.
    Canvas(Surface& surface, POINT origin, Region clip);

    const Region& Clip() const { return m_clip; }
    void Restrict(const Region& area) { m_clip &= area; }

    std::optional<Pixel> Read(POINT point) const;
    void Fill(const Region& area, Pixel pixel);
    // The source may be this canvas's own surface.
    void Copy(const RECT& area, const Surface& source, POINT sourceCorner);

    // Replaces each pixel of the area by `shade(pixel, point)`.
    template <class Shader>
    void Shade(const Region& area, Shader shade)
    {
        ForEachRow(area, [&](Pixel* row, POINT start, int width) {
            for (int i = 0; i < width; ++i)
                row[i] = shade(row[i], POINT{start.x + i, start.y});
        });
    }

    // Replaces each pixel of the area by `combine(pixel, sourcePixel)`, with the source's area
    // stretched over it. That area must lie within the source.
    template <class Operation>
    void Combine(const RECT& area, const Surface& source, const RECT& sourceArea, Operation combine)
    {
        const Surface picture = source.Cropped(sourceArea);
        const auto sample = [](int offset, int from, int to) {
            return from == to ? offset : static_cast<int>((2LL * offset + 1) * from / (2LL * to));
        };
        Shade(area, [&](Pixel pixel, POINT point) {
            return combine(
                pixel, *picture.At({sample(point.x - area.left, Width(sourceArea), Width(area)),
                                    sample(point.y - area.top, Height(sourceArea), Height(area))}));
        });
    }

private:
    template <class Visitor>
    void ForEachRow(const Region& area, Visitor visit)
    {
        const Region visible = area & m_clip;
        const int stride = m_surface.Size().cx;
        for (const RECT part : visible.Rects()) {
            Pixel* const corner = m_surface.Edit(Moved(part, m_origin));
            for (int y = 0; y < Height(part); ++y)
                visit(corner + y * stride, POINT{part.left, part.top + y}, Width(part));
        }
    }

    Surface& m_surface;
    POINT m_origin;
    Region m_clip;
};

} // namespace platform
