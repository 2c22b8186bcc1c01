/*
 * Divides a window into border, caption, scroll bars and client area, and paints what surrounds
 * the client. LayOutFrame computes the rectangles from style and size, and PaintFrame draws by
 * them in window coordinates. AdjustWindowRectEx goes the other way, from client to window, with
 * the same border and caption sizes.
 */
#include "platform/windows/frame.h"

#include "platform/gdi/rect.h"
#include "platform/gdi/theme.h"
#include "platform/gdi_guards.h"
#include "platform/windows/painting.h"
#include "platform/windows/scroll_bar.h"
#include "platform/windows/stylus.h"

namespace platform {
namespace {

int BorderWidth(DWORD style)
{
    return style & (WS_BORDER | WS_DLGFRAME) ? theme::LineWidth() : 0;
}

int CaptionHeight(DWORD style)
{
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so both must be set; one alone
    // gives a border without a caption.
    return (style & WS_CAPTION) == WS_CAPTION ? GetSystemMetrics(SM_CYCAPTION) : 0;
}

int ScrollBarThickness(DWORD style, int bar)
{
    return style & ScrollBarStyle(bar) ? theme::ScrollBarWidth() : 0;
}

void PaintBorder(HDC dc, const Window& window)
{
    const RECT bounds = RectAt({}, SizeOf(window.rect));
    if (window.IsTopLevel()) {
        theme::DrawPopupFrame(dc, bounds);
    } else {
        theme::DrawFieldBorder(
            dc, bounds,
            {.disabled = window.HasStyle(WS_DISABLED), .focused = GetFocus() == window.handle});
    }
}

} // namespace

FrameLayout LayOutFrame(DWORD style, SIZE size)
{
    // With a line of 1, a caption of 22 and a scroll bar of 16, a 100 by 80 window with WS_CAPTION
    // and WS_VSCROLL has its client at left 1, top 23, right 83, bottom 79, and the bar takes 83
    // to 99.
    const RECT inside = Inset(RectAt({}, size), BorderWidth(style));
    const LONG top = inside.top + CaptionHeight(style);
    // In a window narrower than its scroll bar, the client's width stops at zero instead of
    // turning negative.
    const LONG right = std::max(inside.left, inside.right - ScrollBarThickness(style, SB_VERT));
    const LONG bottom = std::max(top, inside.bottom - ScrollBarThickness(style, SB_HORZ));
    return {.caption = {inside.left, inside.top, inside.right, top},
            .scrollBars = {RECT{inside.left, bottom, right, inside.bottom},
                           RECT{right, top, inside.right, bottom}},
            .client = {inside.left, top, right, bottom}};
}

void PaintFrame(Window& window)
{
    window.frameIsInvalid = false;
    // Taking the client out of the region keeps the fill below from covering what the window has
    // drawn there.
    const Region visible = window.Footprint() - window.ClientScreenRect();
    if (visible.IsEmpty())
        return;

    const ScreenContext context(TopLeft(window.ScreenRect()), visible);
    const HDC dc = context.Get();
    const FrameLayout layout = LayOutFrame(window.style, SizeOf(window.rect));
    // Also colours the corner between two scroll bars, which belongs to neither of their
    // rectangles.
    FillSolidRect(dc, RectAt({}, SizeOf(window.rect)), theme::kFace);
    if (BorderWidth(window.style) > 0)
        PaintBorder(dc, window);
    if (!IsEmpty(layout.caption))
        theme::DrawTopBar(dc, layout.caption, window.text, std::nullopt);
    for (const int bar : {SB_HORZ, SB_VERT}) {
        if (window.HasStyle(ScrollBarStyle(bar)))
            ScrollBar(window, bar).Paint(dc, Stylus::Current().PressedPart(window, bar));
    }
}

} // namespace platform

using namespace platform;

// As is the custom, the scroll bars are taken to lie within the client rectangle.
BOOL AdjustWindowRectEx(RECT* client, DWORD style, BOOL, DWORD)
{
    if (!client)
        return FALSE;
    *client = Inset(*client, -BorderWidth(style));
    client->top -= CaptionHeight(style);
    return TRUE;
}
