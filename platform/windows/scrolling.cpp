// The calls that set a window's scroll bars and move its contents.
#include "platform/gdi.h"
#include "platform/gdi/rect.h"
#include "platform/gdi/screen.h"
#include "platform/windows/caret.h"
#include "platform/windows/frame.h"
#include "platform/windows/painting.h"
#include "platform/windows/placement.h"
#include "platform/windows/window_tree.h"

using namespace platform;

namespace {

// Null for a bar other than SB_HORZ or SB_VERT, so after a successful call `bar` is a valid index
// into the two-element scrollRanges.
WindowPtr WindowWithBar(HWND handle, int bar)
{
    return bar == SB_HORZ || bar == SB_VERT ? WindowOf(handle) : nullptr;
}

// Values whose flag is absent from fMask are kept, but page and position are fitted to the range
// on each call. With 0 to 99 and a page of 10, a position of 95 becomes 90, even if only the range
// was set.
ScrollRange Updated(ScrollRange range, const SCROLLINFO& info)
{
    if (info.fMask & SIF_RANGE) {
        range.minimum = info.nMin;
        // A maximum below the minimum shrinks the range to a single position, which keeps the
        // bounds of the clamp in order.
        range.maximum = std::max(info.nMin, info.nMax);
    }
    // Counted in 64 bits because the span of two ints can overflow an int. As the page never
    // exceeds this extent, LastPosition cannot fall below the minimum.
    const std::int64_t extent = std::min<std::int64_t>(
        std::int64_t{range.maximum} - range.minimum + 1, std::numeric_limits<int>::max());
    const std::int64_t page = info.fMask & SIF_PAGE ? info.nPage : static_cast<UINT>(range.page);
    range.page = static_cast<int>(std::min(page, extent));
    range.position = std::clamp(info.fMask & SIF_POS ? info.nPos : range.position, range.minimum,
                                range.LastPosition());
    return range;
}

// Moves what can be seen of `area`, and answers the part of it that is left to paint.
Region ScrollPixels(Window& window, const RECT& area, POINT shift)
{
    Caret::Current().Lift();
    const POINT origin = window.ClientOrigin();
    // VisibleClient is in screen pixels, while `area` and `invalid` are in client coordinates, so
    // it is moved by the negated origin.
    const Region visible = window.VisibleClient().Moved({-origin.x, -origin.y}) & area;
    // Pixels awaiting paint are not worth moving, so the places they would land on stay out of
    // `filled` and are reported as left to paint.
    const Region filled = (visible - window.invalid).Moved(shift) & visible;
    Screen::Current().Scroll(filled.Moved(origin), shift);
    // The second part adds the strip that the shift vacates, even where it is hidden. For an area
    // from 0 to 100 moved up by 10, that is 90 to 100.
    return (visible - filled) | (Region(area) - Moved(area, shift));
}

void ScrollChildren(const Window& window, const RECT* within, POINT shift)
{
    // Runs over a copy, so the loop and the child in hand stay valid whatever Rearrange does to
    // the list.
    for (const WindowPtr& child : std::vector(window.children)) {
        if (!within || !IsEmpty(Intersection(*within, child->rect)))
            Rearrange(*child, [&] { child->rect = Moved(child->rect, shift); });
    }
}

} // namespace

int SetScrollInfo(HWND handle, int bar, const SCROLLINFO* info, BOOL redraw)
{
    const WindowPtr window = WindowWithBar(handle, bar);
    if (!window || !info)
        return 0;

    const ScrollRange range = Updated(window->scrollRanges[bar].value_or(ScrollRange{}), *info);
    window->scrollRanges[bar] = range;
    if (redraw)
        window->frameIsInvalid = true;
    // The style decides whether the frame has room for the bar, which changes the client area. A
    // range of 0 to 99 with a page of 100 cannot scroll and loses its bar. A new position alone
    // cannot affect this.
    if (info->fMask & (SIF_RANGE | SIF_PAGE))
        Rearrange(*window, [&] { window->SetStyle(ScrollBarStyle(bar), range.CanScroll()); });
    return range.position;
}

BOOL GetScrollInfo(HWND handle, int bar, SCROLLINFO* info)
{
    const WindowPtr window = WindowWithBar(handle, bar);
    if (!window || !info || !window->scrollRanges[bar])
        return FALSE;

    const ScrollRange& range = *window->scrollRanges[bar];
    if (info->fMask & SIF_RANGE) {
        info->nMin = range.minimum;
        info->nMax = range.maximum;
    }
    if (info->fMask & SIF_PAGE)
        info->nPage = range.page;
    if (info->fMask & SIF_POS)
        info->nPos = range.position;
    return TRUE;
}

int SetScrollPos(HWND window, int bar, int position, BOOL redraw)
{
    // nPos starts at 0, which is therefore the answer when no range has been set yet.
    SCROLLINFO previous{.cbSize = sizeof previous, .fMask = SIF_POS};
    GetScrollInfo(window, bar, &previous);
    const SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_POS, .nPos = position};
    SetScrollInfo(window, bar, &info, redraw);
    return previous.nPos;
}

BOOL SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL redraw)
{
    // Checked here because SetScrollInfo answers 0 both for a failure and for a valid position.
    if (!WindowWithBar(window, bar))
        return FALSE;
    const SCROLLINFO info{sizeof info, SIF_RANGE, minimum, maximum};
    SetScrollInfo(window, bar, &info, redraw);
    return TRUE;
}

int ScrollWindowEx(HWND handle, int dx, int dy, const RECT* scroll, const RECT* clip,
                   HRGN updateRegion, RECT* updateRect, UINT flags)
{
    const WindowPtr window = WindowOf(handle);
    if (!window)
        return ERROR;

    RECT area = window->ClientRect();
    for (const RECT* limit : {scroll, clip})
        area = limit ? Intersection(area, *limit) : area;
    const Region uncovered = ScrollPixels(*window, area, {dx, dy});

    // Callers that only move their children count on the gaps being filled.
    if (flags & (SW_INVALIDATE | SW_SCROLLCHILDREN))
        Invalidate(*window, uncovered, flags & (SW_ERASE | SW_SCROLLCHILDREN));
    // Follows the moving of the pixels, which leaves out the children at their former places. Only
    // `scroll` selects them; `clip` does not.
    if (flags & SW_SCROLLCHILDREN)
        ScrollChildren(*window, scroll, {dx, dy});

    if (const auto region = FindRegion(updateRegion))
        *region = uncovered;
    if (updateRect)
        *updateRect = uncovered.Bounds();
    return uncovered.Complexity();
}
