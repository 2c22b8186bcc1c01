/*
 * Answers questions about state, position and visibility by climbing the tree on each call, with
 * nothing cached. Screen positions add up the client origins of the ancestors. Visible regions
 * start from the outline, lose what ancestors clip and higher siblings cover, and then what the
 * children cover.
 */
#include "platform/windows/window.h"

#include "platform/gdi/rect.h"
#include "platform/windows/frame.h"

namespace platform {

int ScrollRange::LastPosition() const
{
    // The last position is the one that shows the final page: 90 for 0 to 99 with a page of 10.
    // Pages of 0 and 1 both leave the maximum reachable.
    return maximum - std::max(page - 1, 0);
}

bool Window::IsShown() const
{
    return IsDesktop() || (parent && WantsToShow() && parent->IsShown());
}

bool Window::AcceptsInput() const
{
    return IsDesktop() ||
           (parent && !IsDying() && !HasStyle(WS_DISABLED) && parent->AcceptsInput());
}

bool Window::Encloses(const Window& other) const
{
    return this == &other || (other.parent && Encloses(*other.parent));
}

bool Window::CanBeActive() const
{
    return IsTopLevel() && !IsDying() && !HasExStyle(WS_EX_NOACTIVATE);
}

Window& Window::TopLevel()
{
    return parent && !parent->IsDesktop() ? parent->TopLevel() : *this;
}

RECT Window::ClientArea() const
{
    return LayOutFrame(style, SizeOf(rect)).client;
}

RECT Window::ClientRect() const
{
    return RectAt({}, SizeOf(ClientArea()));
}

RECT Window::ScreenRect() const
{
    return parent ? Moved(rect, parent->ClientOrigin()) : rect;
}

RECT Window::ClientScreenRect() const
{
    return Moved(ClientArea(), TopLeft(ScreenRect()));
}

POINT Window::ClientOrigin() const
{
    return TopLeft(ClientScreenRect());
}

Region Window::Outline() const
{
    const RECT bounds = ScreenRect();
    return shape ? shape->Moved(TopLeft(bounds)) & bounds : Region(bounds);
}

Region Window::Footprint() const
{
    if (IsDesktop())
        return rect;
    if (!IsShown())
        return {};

    Region visible = Outline() & parent->Footprint() & parent->ClientScreenRect();
    for (const WindowPtr& sibling : parent->children) {
        // The uppermost come first, so the siblings from here on lie beneath and hide nothing.
        if (sibling.get() == this)
            break;
        if (sibling->WantsToShow())
            visible -= sibling->Outline();
    }
    return visible;
}

Region Window::VisibleWithoutChildren() const
{
    Region visible = Footprint();
    for (const WindowPtr& child : children) {
        // Children are clipped to the client area, so they take nothing from the frame.
        if (child->WantsToShow())
            visible -= child->Outline() & ClientScreenRect();
    }
    return visible;
}

Region Window::VisibleClient() const
{
    return VisibleWithoutChildren() & ClientScreenRect();
}

} // namespace platform
