/*
 * Draws on a surface in coordinates relative to an origin, and only inside a clip region. The clip
 * is kept within the surface, so whatever is intersected with it and then moved by the origin
 * lands on existing pixels.
 */
#include "platform/gdi/canvas.h"

#include <climits>

namespace platform {

// The clip arrives in surface pixels and is stored relative to the origin: with the origin at x =
// 10, columns 0 to 100 become -10 to 90.
Canvas::Canvas(Surface& surface, POINT origin, Region clip)
    : m_surface(surface), m_origin(origin),
      m_clip((std::move(clip) & surface.Bounds()).Moved({-origin.x, -origin.y}))
{
}

std::optional<Pixel> Canvas::Read(POINT point) const
{
    if (!m_clip.Contains(point))
        return std::nullopt;
    return *m_surface.At({point.x + m_origin.x, point.y + m_origin.y});
}

void Canvas::Fill(const Region& area, Pixel pixel)
{
    const Region visible = (area & m_clip).Moved(m_origin);
    for (const RECT part : visible.Rects()) {
        // Edit already points at the part's corner, hence the zero offsets.
        pixman_fill(m_surface.Edit(part), m_surface.Size().cx, sizeof pixel * CHAR_BIT, 0, 0,
                    Width(part), Height(part), pixel);
    }
}

void Canvas::Copy(const RECT& area, const Surface& source, POINT sourceCorner)
{
    // For an area starting at 5 and a source corner at 2, toSource is -3, and source column 0
    // lands on 3.
    const POINT toSource{sourceCorner.x - area.left, sourceCorner.y - area.top};
    const POINT fromSource{-toSource.x, -toSource.y};
    const RECT covered = Intersection(area, Moved(source.Bounds(), fromSource));

    // Rows that overlap could be overwritten before they are read, so the block is cropped into a
    // separate surface first. The second call then takes another path.
    if (&source == &m_surface) {
        Copy(covered, source.Cropped(Moved(covered, toSource)), {});
        return;
    }
    // Whole rows follow one another in both surfaces, and one long copy beats many short ones.
    if (Width(covered) == source.Size().cx && Width(covered) == m_surface.Size().cx &&
        (Region(covered) - m_clip).IsEmpty()) {
        std::copy_n(source.At(TopLeft(Moved(covered, toSource))), Width(covered) * Height(covered),
                    m_surface.Edit(Moved(covered, m_origin)));
        return;
    }
    ForEachRow(covered, [&](Pixel* row, POINT start, int width) {
        std::copy_n(source.At({start.x + toSource.x, start.y + toSource.y}), width, row);
    });
}

} // namespace platform
