/*
 * Turns a press on a scroll bar, or a turn of the wheel, into WM_HSCROLL and WM_VSCROLL. At starts
 * a gesture on the part that was hit, Step repeats arrows and track, MoveTo follows a held thumb,
 * and Finish closes the sequence. Nothing here changes the scroll position itself; that is left to
 * the window's procedure.
 */
#include "platform/windows/scroll_gesture.h"

#include "platform/kernel/environment.h"

#include <cstdlib>
#include <utility>

namespace platform {
namespace {

using enum ScrollBar::Part;

constexpr Milliseconds kRepeatDelay{350};
constexpr Milliseconds kRepeatInterval{50};
constexpr int kLinesPerNotch = 3;

POINT InWindow(const Window& window, POINT point)
{
    const RECT bounds = window.ScreenRect();
    return {point.x - bounds.left, point.y - bounds.top};
}

// Not meant for the thumb, which would come out as SB_PAGEDOWN; Step returns before asking for it.
UINT RequestOf(ScrollBar::Part part)
{
    if (part == BackArrow || part == ForwardArrow)
        return part == BackArrow ? SB_LINEUP : SB_LINEDOWN;
    return part == BackTrack ? SB_PAGEUP : SB_PAGEDOWN;
}

} // namespace

std::shared_ptr<ScrollGesture> ScrollGesture::At(const WindowPtr& window, POINT point)
{
    point = InWindow(*window, point);
    for (const int bar : {SB_HORZ, SB_VERT}) {
        if (const auto part = ScrollBar(*window, bar).PartAt(point))
            return std::make_shared<ScrollGesture>(window, bar, *part, point);
    }
    return nullptr;
}

// The grip keeps the thumb from jumping to the pointer: if it starts at 40 and is pressed at 47,
// the grip is 7, and a pointer at 60 puts its start at 53.
ScrollGesture::ScrollGesture(WindowPtr window, int bar, ScrollBar::Part part, POINT point)
    : m_window(std::move(window)), m_bar(bar), m_part(part), m_point(point),
      m_grip(Bar().Along(point) - Bar().ThumbStart())
{
    m_window->frameIsInvalid = true;
}

void ScrollGesture::Step()
{
    if (m_part == Thumb)
        return;
    // The first step is followed by the longer delay, later ones by the short interval.
    m_nextStep = CurrentHost().Uptime() + (m_nextStep ? kRepeatInterval : kRepeatDelay);
    // Repeating pauses while the point is off the pressed part, as when paging has brought the
    // thumb beneath it. The time still advances, so it resumes if the point returns.
    if (Bar().PartAt(m_point) == m_part)
        Request(RequestOf(m_part));
}

void ScrollGesture::MoveTo(POINT point)
{
    m_point = InWindow(*m_window, point);
    if (m_part != Thumb)
        return;
    const int position = Bar().PositionOfThumbAt(Bar().Along(m_point) - m_grip);
    // m_thumbPosition is empty at first, so the first move is reported even if the position is
    // unchanged; after that only changes are.
    if (std::exchange(m_thumbPosition, position) != position)
        Request(SB_THUMBTRACK, position);
}

void ScrollGesture::Finish()
{
    m_window->frameIsInvalid = true;
    // A thumb pressed and let go without a move has no position to report and sends just
    // SB_ENDSCROLL.
    if (m_thumbPosition)
        Request(SB_THUMBPOSITION, *m_thumbPosition);
    Request(SB_ENDSCROLL);
}

std::optional<ScrollBar::Part> ScrollGesture::PressedPart(const Window& window, int bar) const
{
    return &window == m_window.get() && bar == m_bar ? std::optional(m_part) : std::nullopt;
}

void ScrollGesture::Request(UINT code, int position) const
{
    SendMessageW(m_window->handle, m_bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL,
                 MAKEWPARAM(code, position), 0);
}

void ScrollByWheel(Window& window, int notches)
{
    // An open menu holds the capture, and scrolls without a bar.
    if (!window.HasStyle(WS_VSCROLL) && window.handle != GetCapture()) {
        // The nearest ancestor with a vertical bar scrolls instead; without one the wheel does
        // nothing.
        if (window.parent)
            ScrollByWheel(*window.parent, notches);
        return;
    }
    // Copied because the procedure may destroy the window between two messages.
    const HWND handle = window.handle;
    // Two notches down (-2) send SB_LINEDOWN six times, followed by one SB_ENDSCROLL.
    for (int line = 0; line < std::abs(notches) * kLinesPerNotch; ++line)
        SendMessageW(handle, WM_VSCROLL, notches > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
    SendMessageW(handle, WM_VSCROLL, SB_ENDSCROLL, 0);
}

} // namespace platform
