// One scroll bar of a window as it stands at the moment: where its parts lie, relative to the
// window's top left corner, and how it looks.
#pragma once

#include "platform/windows/window.h"

namespace platform {

class ScrollBar {
public:
    enum class Part { BackArrow, BackTrack, Thumb, ForwardTrack, ForwardArrow };

    ScrollBar(const Window& window, int bar);

    std::optional<Part> PartAt(POINT point) const;
    int Along(POINT point) const { return m_vertical ? point.y : point.x; }
    int ThumbStart() const { return m_thumbStart; }
    int PositionOfThumbAt(int start) const;

    void Paint(HDC dc, std::optional<Part> pressed) const;

private:
    RECT Stretch(int from, int to) const;
    RECT RectOf(Part part) const;
    int Travel() const { return m_trackEnd - m_trackStart - m_thumbLength; }
    std::int64_t Steps() const { return std::int64_t{m_range.LastPosition()} - m_range.minimum; }

    bool m_vertical;
    RECT m_rect;
    ScrollRange m_range;
    bool m_usable;
    int m_trackStart = 0;
    int m_trackEnd = 0;
    int m_thumbStart = 0;
    int m_thumbLength = 0;
};

} // namespace platform
