/*
 * Chooses which window's menu bar occupies the bottom strip and conceals the others. DockMenuBar
 * marks a window as a bar, and ArrangeMenuBars then puts each marked window at MenuBarRect and
 * leaves one unconcealed. It has to run again whenever activation, the top-level windows or the
 * screen change.
 */
#include "platform/windows/menu_bar_dock.h"

#include "platform/gdi/theme.h"
#include "platform/windows/display.h"
#include "platform/windows/placement.h"
#include "platform/windows/stacking.h"
#include "platform/windows/window_tree.h"

namespace platform {
namespace {

// Of a window with several, the uppermost that is not hidden.
WindowPtr BarOwnedBy(const Window& owner)
{
    WindowPtr found;
    for (const WindowPtr& window : TopLevelWindows()) {
        // The first bar found gives way only if it is hidden and a later one is not; if none is
        // visible, the first is still returned.
        const bool isBetter =
            !found || (!found->HasStyle(WS_VISIBLE) && window->HasStyle(WS_VISIBLE));
        if (window->isMenuBar && window->owner == owner.handle && !window->IsDying() && isBetter)
            found = window;
    }
    return found;
}

WindowPtr BarInSight()
{
    std::vector<WindowPtr> candidates = TopLevelWindows();
    // The active window is asked first. If it has no bar, the search goes on through the others,
    // and the first shown window with a bar supplies it.
    if (const WindowPtr active = WindowOf(GetActiveWindow()))
        candidates.insert(candidates.begin(), active);
    for (const WindowPtr& window : candidates) {
        if (const WindowPtr bar = BarOwnedBy(*window); bar && window->IsShown())
            return bar;
    }
    return nullptr;
}

} // namespace

RECT MenuBarRect()
{
    RECT strip = Display::Current().Bounds();
    strip.top = strip.bottom - theme::BarHeight();
    return strip;
}

void DockMenuBar(HWND bar)
{
    if (const WindowPtr window = WindowOf(bar)) {
        window->isMenuBar = true;
        ArrangeMenuBars();
    }
}

HWND MenuBarOf(HWND handle)
{
    const WindowPtr window = WindowOf(handle);
    // A child is answered with the bar of its top-level window.
    const WindowPtr bar = window ? BarOwnedBy(window->TopLevel()) : nullptr;
    return bar ? bar->handle : nullptr;
}

void ArrangeMenuBars()
{
    const WindowPtr inSight = BarInSight();
    for (const WindowPtr& window : TopLevelWindows()) {
        if (!window->isMenuBar)
            continue;
        Rearrange(*window, [&] {
            window->rect = MenuBarRect();
            // Without a bar in sight the pointer is null, and each bar is concealed.
            window->concealed = window != inSight;
        });
    }
    // From the bottom it rises to just above its owner.
    if (inSight)
        Restack(*inSight, inSight->owner == GetActiveWindow() ? HWND_TOP : HWND_BOTTOM);
}

} // namespace platform

BOOL DrawMenuBar(HWND window)
{
    return InvalidateRect(platform::MenuBarOf(window), nullptr, TRUE);
}
