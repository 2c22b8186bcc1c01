/*
 * Lays out a window's scroll bar along its length and converts between the place of the thumb and
 * the scroll position. The constructor computes the edges once, and hit testing and painting both
 * use them, so what is drawn is what can be hit. After a change to the window or its range a new
 * object is needed.
 */
#include "platform/windows/scroll_bar.h"

#include "platform/gdi/rect.h"
#include "platform/gdi/theme.h"
#include "platform/windows/frame.h"

namespace platform {

using enum ScrollBar::Part;

ScrollBar::ScrollBar(const Window& window, int bar)
    : m_vertical(bar == SB_VERT),
      m_rect(LayOutFrame(window.style, SizeOf(window.rect)).scrollBars[bar]),
      m_range(window.scrollRanges[bar].value_or(ScrollRange{})),
      m_usable(m_range.CanScroll() && !window.HasStyle(WS_DISABLED))
{
    const int start = Along(TopLeft(m_rect));
    const int end = Along({m_rect.right, m_rect.bottom});
    // On a short bar the arrows get at most half each, so the track's length does not become
    // negative.
    const int arrowLength = std::min(theme::ScrollBarWidth(), (end - start) / 2);
    m_trackStart = m_thumbStart = start + arrowLength;
    m_trackEnd = end - arrowLength;
    if (!m_usable)
        return;

    const int trackLength = m_trackEnd - m_trackStart;
    const std::int64_t extent = std::int64_t{m_range.maximum} - m_range.minimum + 1;
    // With a track of 100, an extent of 100 and a page of 20 the thumb is 20 long, raised to the
    // arrows' standard length if that is more, but never longer than the track. The product is
    // taken in 64 bits so as not to overflow.
    const auto inProportion = static_cast<int>(std::int64_t{trackLength} * m_range.page / extent);
    m_thumbLength = std::min(std::max(inProportion, theme::ScrollBarWidth()), trackLength);
    m_thumbStart +=
        static_cast<int>(Travel() * (std::int64_t{m_range.position} - m_range.minimum) / Steps());
}

std::optional<ScrollBar::Part> ScrollBar::PartAt(POINT point) const
{
    for (const Part part : {BackArrow, BackTrack, Thumb, ForwardTrack, ForwardArrow}) {
        if (m_usable && Contains(RectOf(part), point))
            return part;
    }
    return std::nullopt;
}

int ScrollBar::PositionOfThumbAt(int start) const
{
    // Without travel there is nothing to divide by, so the position stays as it is.
    if (!m_usable || Travel() <= 0)
        return m_range.position;
    const int offset = std::clamp(start - m_trackStart, 0, Travel());
    // Adding half the travel rounds to the nearest position: with Travel 80 and Steps 100, an
    // offset of 10 means 12.5 and gives 13.
    return static_cast<int>(m_range.minimum + (offset * Steps() + Travel() / 2) / Travel());
}

void ScrollBar::Paint(HDC dc, std::optional<Part> pressed) const
{
    using enum theme::Direction;
    const auto stateOf = [&](Part part) {
        return theme::State{.disabled = !m_usable, .pressed = pressed == part};
    };
    theme::DrawScrollArrow(dc, RectOf(BackArrow), m_vertical ? Up : Left, stateOf(BackArrow));
    theme::DrawScrollArrow(dc, RectOf(ForwardArrow), m_vertical ? Down : Right,
                           stateOf(ForwardArrow));
    theme::DrawScrollTrack(dc, Stretch(m_trackStart, m_trackEnd));
    // An unusable bar keeps a thumb length of 0 and is drawn without one.
    if (m_thumbLength > 0)
        theme::DrawScrollThumb(dc, RectOf(Thumb), stateOf(Thumb));
}

RECT ScrollBar::Stretch(int from, int to) const
{
    return m_vertical ? RECT{m_rect.left, from, m_rect.right, to}
                      : RECT{from, m_rect.top, to, m_rect.bottom};
}

RECT ScrollBar::RectOf(Part part) const
{
    // Six edges bound five parts, and part i reaches from edge i to i + 1. The order here must
    // match that of the Part enumeration.
    const std::array edges{
        Along(TopLeft(m_rect)),       m_trackStart, m_thumbStart,
        m_thumbStart + m_thumbLength, m_trackEnd,   Along({m_rect.right, m_rect.bottom})};
    const auto index = static_cast<std::size_t>(part);
    return Stretch(edges[index], edges[index + 1]);
}

} // namespace platform
