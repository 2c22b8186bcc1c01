/*
 * Changes a window's place, visibility, parent or shape and brings the screen up to date.
 * Rearrange does the common work: it notes footprint and client area, makes the change, exposes
 * what differs and then sends WM_MOVE and WM_SIZE. SetWindowPos goes through hiding, stacking,
 * placing, showing and activating in that order, and MoveWindow, BringWindowToTop and ShowWindow
 * call it with their own flags. Messages sent on the way run the program's code, so windows are
 * held by shared pointers and checked again.
 */
#include "platform/windows/placement.h"

#include "platform/gdi.h"
#include "platform/gdi/rect.h"
#include "platform/windows/activation.h"
#include "platform/windows/menu_bar_dock.h"
#include "platform/windows/painting.h"
#include "platform/windows/stacking.h"
#include "platform/windows/stylus.h"
#include "platform/windows/window_tree.h"

namespace platform {
namespace {

// Keeps the sums of nested windows' coordinates far from overflowing.
constexpr int kMaxCoordinate = 1 << 20;

RECT ClientInParent(const Window& window)
{
    return Moved(window.ClientArea(), TopLeft(window.rect));
}

// Limits the corner to kMaxCoordinate either way and the size to between 0 and that: a width of -5
// becomes 0, an x of 2000000 becomes 1048576. The flags then decide whether these or the present
// values count.
RECT Placed(const RECT& present, POINT corner, SIZE size, UINT flags)
{
    const auto limited = [](LONG value, LONG least) {
        return std::clamp(value, least, kMaxCoordinate);
    };
    corner = {limited(corner.x, -kMaxCoordinate), limited(corner.y, -kMaxCoordinate)};
    size = {limited(size.cx, 0), limited(size.cy, 0)};
    return RectAt(flags & SWP_NOMOVE ? TopLeft(present) : corner,
                  flags & SWP_NOSIZE ? SizeOf(present) : size);
}

} // namespace

void Rearrange(Window& window, const std::function<void()>& change)
{
    const WindowPtr kept = window.shared_from_this();
    const Region before = window.Footprint();
    const RECT formerBounds = window.ScreenRect();
    const RECT formerClient = ClientInParent(window);
    change();
    const Region after = window.Footprint();
    const RECT bounds = window.ScreenRect();
    const RECT client = ClientInParent(window);

    const bool stayed = EqualRect(&bounds, &formerBounds) && EqualRect(&client, &formerClient);
    // Showing or reshaping a window in place exposes just what was gained or lost. A move shifts
    // the contents as well: going from 0..100 to 50..150 exposes all of 0..150, not merely the two
    // outer strips.
    Expose(stayed ? (before | after) - (before & after) : before | after);

    // Outside the Alive stage the change is made and exposed, but the procedure is not told.
    if (window.stage != Window::Stage::Alive)
        return;
    if (client.left != formerClient.left || client.top != formerClient.top)
        SendMove(window);
    // Both tests use the values noted before WM_MOVE went out, while SendSize reads the size
    // afresh, so WM_SIZE carries the present one even if the WM_MOVE handler changed it.
    if (Width(client) != Width(formerClient) || Height(client) != Height(formerClient))
        SendSize(window);
}

void SetVisible(Window& window, bool visible)
{
    // Returning early avoids needless exposure and arranging of menu bars.
    if (window.HasStyle(WS_VISIBLE) == visible)
        return;
    const WindowPtr kept = window.shared_from_this();
    Rearrange(window, [&] { window.SetStyle(WS_VISIBLE, visible); });
    if (!visible) {
        // The style is already off here, so the window no longer counts as shown when it gives up
        // input and activation.
        Stylus::Current().Withdraw(window);
        Activation::Current().Withdraw(window);
    }
    if (window.IsTopLevel())
        ArrangeMenuBars();
}

void SendMove(const Window& window)
{
    const RECT client = ClientInParent(window);
    SendMessageW(window.handle, WM_MOVE, 0, MAKELPARAM(client.left, client.top));
}

void SendSize(const Window& window)
{
    const RECT client = window.ClientRect();
    SendMessageW(window.handle, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
}

} // namespace platform

using namespace platform;

BOOL SetWindowPos(HWND handle, HWND after, int x, int y, int width, int height, UINT flags)
{
    const WindowPtr window = WindowOf(handle);
    if (!window)
        return FALSE;

    // Hiding comes before the placing and showing after it, so that a move combined with either is
    // made while the window is hidden.
    if (flags & SWP_HIDEWINDOW)
        SetVisible(*window, false);
    if (!(flags & SWP_NOZORDER))
        Restack(*window, after);
    Rearrange(*window, [&] {
        window->rect = Placed(window->rect, {x, y}, {width, height}, flags);
    });
    if (flags & SWP_FRAMECHANGED)
        window->frameIsInvalid = true;
    // The handlers of WM_MOVE and WM_SIZE may have begun to destroy it.
    if (flags & SWP_SHOWWINDOW && !window->IsDying())
        SetVisible(*window, true);

    // HWND_TOP is null, so restacking to the top counts as coming forward even without
    // SWP_SHOWWINDOW. That is how BringWindowToTop activates.
    const bool comesForward = flags & SWP_SHOWWINDOW || (!(flags & SWP_NOZORDER) && !after);
    if (comesForward && !(flags & SWP_NOACTIVATE) && window->IsTopLevel() && window->IsShown())
        Activation::Current().Activate(*window);
    return TRUE;
}

// What is uncovered is always painted, so there is nothing for a caller to save.
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL)
{
    return SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL BringWindowToTop(HWND window)
{
    return SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

BOOL ShowWindow(HWND handle, int command)
{
    const WindowPtr window = WindowOf(handle);
    if (!window)
        return FALSE;

    const bool wasVisible = window->HasStyle(WS_VISIBLE);
    const bool show = command != SW_HIDE;
    // Sent just for a real change, and before the style changes.
    if (show != wasVisible)
        SendMessageW(handle, WM_SHOWWINDOW, show, 0);
    // This runs even if the window was visible already, since showing it again can still activate
    // it.
    SetWindowPos(handle, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW) |
                     (command == SW_SHOWNA ? SWP_NOACTIVATE : 0));
    return wasVisible;
}

BOOL IsWindowVisible(HWND handle)
{
    const WindowPtr window = WindowOf(handle);
    return window && window->IsShown();
}

HWND SetParent(HWND handle, HWND parentHandle)
{
    WindowTree& tree = WindowTree::Current();
    const WindowPtr window = WindowOf(handle);
    const WindowPtr parent =
        parentHandle ? WindowOf(parentHandle) : tree.Desktop().shared_from_this();
    // Putting a window beneath itself or one of its descendants would make a circle in the tree.
    if (!window || !parent || window->IsDying() || parent->IsDying() || window->Encloses(*parent))
        return nullptr;

    const HWND previous = window->parent->handle;
    const Region before = window->Footprint();
    tree.Move(*window, *parent);
    Restack(*window, HWND_TOP);
    Expose(before | window->Footprint());
    return previous;
}

int SetWindowRgn(HWND handle, HRGN region, BOOL redraw)
{
    const WindowPtr window = WindowOf(handle);
    const auto shape = FindRegion(region);
    // A null region is allowed and removes the shape; a handle that names no region fails and
    // stays with the caller.
    if (!window || (region && !shape))
        return FALSE;

    Rearrange(*window, [&] { window->shape = shape ? std::optional(*shape) : std::nullopt; });
    // The window has its own copy by now. On success the region belongs to this function, and the
    // caller must not use the handle again.
    DeleteObject(region);
    // Rearrange exposed just the difference between the shapes; this adds the whole window.
    if (redraw)
        Expose(window->Footprint());
    return TRUE;
}

int GetWindowRgn(HWND handle, HRGN region)
{
    const WindowPtr window = WindowOf(handle);
    const auto result = FindRegion(region);
    if (!window || !window->shape || !result)
        return ERROR;
    *result = *window->shape;
    return result->Complexity();
}
