/*
 * Moves a window among its siblings by editing a copy of the parent's list, which has the
 * uppermost first. For top-level windows the owner and topmost rules are applied afterwards and
 * can override the place asked for. Only a changed order is stored, and what it uncovers goes to
 * Expose.
 */
#include "platform/windows/stacking.h"

#include "platform/windows/painting.h"
#include "platform/windows/window_tree.h"

#include <algorithm>

namespace platform {
namespace {

using Order = std::vector<WindowPtr>;

void Reinsert(Order& order, const WindowPtr& window, HWND after)
{
    const auto findAfter = [&] { return std::ranges::find(order, after, &Window::handle); };
    const bool isEnd = after == HWND_TOP || after == HWND_BOTTOM;
    if (after == window->handle || (!isEnd && findAfter() == order.end()))
        return;

    // Erasing invalidates iterators, hence the second search for `after` below.
    std::erase(order, window);
    if (isEnd)
        order.insert(after == HWND_TOP ? order.begin() : order.end(), window);
    else
        order.insert(findAfter() + 1, window);
}

void EnforceTopLevelRules(Order& order)
{
    // Owned windows are pulled in front of their owner and visited before it: [owner, popup]
    // becomes [popup, owner], and `place` advances only once nothing more is pulled ahead.
    for (auto place = order.begin(); place != order.end();) {
        const WindowPtr owner = *place;
        std::stable_partition(place, order.end(),
                              [&](const WindowPtr& other) { return IsOwnedBy(*other, *owner); });
        if (*place == owner)
            ++place;
    }
    std::ranges::stable_partition(
        order, [](const WindowPtr& window) { return window->HasExStyle(WS_EX_TOPMOST); });
}

} // namespace

void Restack(Window& window, HWND after)
{
    if (!window.parent)
        return;
    Order& siblings = window.parent->children;
    Order order = siblings;
    Reinsert(order, window.shared_from_this(), after);
    if (window.IsTopLevel())
        EnforceTopLevelRules(order);
    if (order == siblings)
        return;

    // Footprints depend on the stored order, so they are taken before it is replaced.
    std::vector<Region> before;
    for (const WindowPtr& sibling : order)
        before.push_back(sibling->Footprint());
    siblings = order;
    for (std::size_t i = 0; i < order.size(); ++i)
        Expose(order[i]->Footprint() - before[i]);
}

} // namespace platform
