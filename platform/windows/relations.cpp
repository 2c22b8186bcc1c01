// The calls that find one window from another, by a point or by its name.
#include "platform/gdi/rect.h"
#include "platform/kernel/instance_lock.h"
#include "platform/windows/window_class.h"
#include "platform/windows/window_tree.h"

#include <algorithm>

using namespace platform;

namespace {

// Finds the neighbour in the parent's list: with children A, B and C, the next of B is C and the
// previous is A. A window without a parent has no siblings.
HWND Sibling(const WindowPtr& window, UINT relation)
{
    if (!window->parent)
        return nullptr;
    const std::vector<WindowPtr>& siblings = window->parent->children;
    const auto place = std::ranges::find(siblings, window);
    switch (relation) {
    case GW_HWNDNEXT:
        // The test for the last place comes first, because place[1] would lie beyond the list
        // there; the first place is guarded likewise.
        return window == siblings.back() ? nullptr : place[1]->handle;
    case GW_HWNDPREV:
        return window == siblings.front() ? nullptr : place[-1]->handle;
    default:
        return nullptr;
    }
}

} // namespace

BOOL IsWindow(HWND handle)
{
    return WindowOf(handle) != nullptr;
}

HWND GetWindow(HWND handle, UINT relation)
{
    const WindowPtr window = WindowOf(handle);
    if (!window)
        return nullptr;
    if (relation == GW_OWNER)
        return window->owner;
    if (relation == GW_CHILD)
        return window->children.empty() ? nullptr : window->children.front()->handle;
    return Sibling(window, relation);
}

HWND GetParent(HWND handle)
{
    const WindowPtr window = WindowOf(handle);
    if (!window || !window->parent)
        return nullptr;
    // A top-level popup answers its owner, which may be null; other windows answer the parent in
    // the tree.
    return window->IsTopLevel() && window->HasStyle(WS_POPUP) ? window->owner
                                                              : window->parent->handle;
}

BOOL IsChild(HWND ancestor, HWND handle)
{
    const WindowPtr outer = WindowOf(ancestor);
    const WindowPtr inner = WindowOf(handle);
    // A window does not count as its own child, so equal windows are ruled out separately.
    return outer && inner && outer != inner && outer->Encloses(*inner);
}

HWND ChildWindowFromPoint(HWND parent, POINT point)
{
    const WindowPtr window = WindowOf(parent);
    if (!window || !Contains(window->ClientRect(), point))
        return nullptr;
    // Looks at direct children alone, hidden and disabled ones included, and the first in the list
    // wins where they overlap. A point that hits none answers the parent itself, one outside the
    // client area null.
    for (const WindowPtr& child : window->children) {
        if (Contains(child->rect, point))
            return child->handle;
    }
    return parent;
}

HWND FindWindowW(const WCHAR* className, const WCHAR* text)
{
    const auto windowClass = WindowClasses::Current().Find(className);
    // A class name unknown here may belong to another running instance, for which the lock is
    // asked.
    if (className && !windowClass) {
        return InstanceLock::Current().HeldByAnother() ? WindowTree::Current().ForeignWindow()
                                                       : nullptr;
    }
    for (const WindowPtr& window : TopLevelWindows()) {
        // A null class or text matches any window; with both null the first window not belonging
        // to the shell is found.
        if (!window->belongsToShell && (!className || window->windowClass == windowClass) &&
            (!text || window->text == text))
            return window->handle;
    }
    return nullptr;
}
