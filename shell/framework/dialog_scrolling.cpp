/*
 * Scrolls a dialog by moving its child windows. The scroll bar holds the only record of the
 * position, and ScrollTo changes the bar and the children together so that they agree. After a
 * size change the caller first unscrolls the children and then lets FitScrollRange measure them
 * and set the range, since their extent is read from where they currently stand.
 */
#include "shell/framework/dialog_scrolling.h"

#include "window/geometry.h"
#include "window/helpers.h"
#include "window/scaling.h"

#include <algorithm>

namespace {

constexpr int kLineHeight = 5;
constexpr int kMargin = 8;

void ScrollChildren(CeBaseWnd& dialog, int dy)
{
    if (dy != 0)
        dialog.ScrollWindowEx(0, dy, nullptr, nullptr, nullptr, nullptr, SW_SCROLLCHILDREN);
}

// The scroll bar keeps the position within its range.
void ScrollTo(CeBaseWnd& dialog, int position)
{
    // The children move by what the bar really did, not by what was asked. From 0, a request for
    // 30 in a range that ends at 20 moves them up by 20.
    const int old = dialog.GetScrollPos(SB_VERT);
    dialog.SetScrollPos(SB_VERT, position, TRUE);
    ScrollChildren(dialog, old - dialog.GetScrollPos(SB_VERT));
}

} // namespace

bool GetChildrenExtent(const CeBaseWnd& dialog, int& bottom)
{
    bottom = 0;
    for (const HWND child : ChildWindowsOf(dialog)) {
        // The style bit is tested because IsWindowVisible would also depend on the parents, and so
        // would report nothing while the dialog is still hidden.
        if (GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE)
            bottom = std::max(bottom, WindowRectIn(child, dialog).bottom);
    }
    if (bottom <= ClientRectOf(dialog).bottom)
        return true;
    bottom += SCALEY(kMargin);
    return false;
}

void ScrollByRequest(CeBaseWnd& dialog, UINT request, int position, int thumbPosition)
{
    switch (request) {
    case SB_LINEUP:
        return ScrollTo(dialog, position - SCALEY(kLineHeight));
    case SB_LINEDOWN:
        return ScrollTo(dialog, position + SCALEY(kLineHeight));
    case SB_PAGEDOWN:
    case SB_BOTTOM:
        // Page down does not depend on the current position: it asks for a whole screen height and
        // leaves it to the bar to stop at its end.
        return ScrollTo(dialog, GetSystemMetrics(SM_CYSCREEN));
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        return ScrollTo(dialog, thumbPosition);
    case SB_PAGEUP:
    case SB_TOP:
        return ScrollTo(dialog, 0);
    }
}

void UnscrollChildren(CeBaseWnd& dialog)
{
    ScrollTo(dialog, 0);
}

bool FitScrollRange(CeBaseWnd& dialog, int visibleHeight)
{
    // The fields not named stay 0, so the position returns to the top, and when everything fits
    // the empty range removes the bar.
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_RANGE | SIF_PAGE | SIF_POS};
    int extent = 0;
    const bool fits = GetChildrenExtent(dialog, extent);
    if (!fits) {
        info.nMax = extent;
        // The bar's last position is nMax - nPage + 1. Unscaled, an extent of 300 in a height of
        // 200 gives 300 - 201 + 1 = 100, which is just the hidden part.
        info.nPage = visibleHeight + SCALEY(1);
    }
    dialog.SetScrollInfo(SB_VERT, &info, TRUE);
    return !fits;
}

void ScrollFocusIntoView(CeBaseWnd& dialog)
{
    if (!dialog.IsChild(GetFocus()))
        return;
    const CeRect focus = WindowRectIn(GetFocus(), dialog);
    const CeRect client = ClientRectOf(dialog);
    const int position = dialog.GetScrollPos(SB_VERT);
    // With position 50, a control at -10 and a margin of 8, the new position is 32, which leaves
    // the control 8 below the upper edge.
    if (focus.top < client.top)
        ScrollTo(dialog, position + focus.top - client.top - SCALEY(kMargin));
    else if (focus.bottom > client.bottom)
        ScrollTo(dialog, position + focus.bottom - client.bottom + SCALEY(kMargin));
}
