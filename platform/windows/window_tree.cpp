/*
 * Keeps windows in two structures side by side: a table that finds them by handle, and a tree of
 * shared pointers that hangs from the desktop. Adding a window enters it in the table and then
 * links it into the tree; removal goes the other way round. A mutex guards the table, while walks
 * of the tree, such as counting and hit testing, take no lock.
 */
#include "platform/windows/window_tree.h"

#include "platform/gdi/rect.h"
#include "platform/gdi/screen.h"
#include "platform/kernel/halt.h"

namespace platform {
namespace {

void Link(const WindowPtr& window, Window& parent)
{
    window->parent = &parent;
    // The front of the list is the uppermost place, since DescendantAt searches from there and
    // takes the first hit.
    parent.children.insert(parent.IsDesktop() ? parent.children.begin() : parent.children.end(),
                           window);
}

// The argument must not refer to an element of the parent's own list, because erasing moves or
// destroys that element while it is still being compared. Remove passes a copy for this reason. A
// window without a parent is left as it is.
void Unlink(const WindowPtr& window)
{
    if (window->parent)
        std::erase(window->parent->children, window);
    window->parent = nullptr;
}

// The starting window is not tested itself. A child that does not match adds 0, but its
// descendants are still searched.
std::size_t CountDescendants(const Window& window,
                             const std::function<bool(const Window&)>& matches)
{
    std::size_t count = 0;
    for (const WindowPtr& child : window.children)
        count += matches(*child) + CountDescendants(*child, matches);
    return count;
}

WindowPtr DescendantAt(const Window& parent, POINT point)
{
    // Children count just within their parent's client area. For a point on the frame this gives
    // null, and the caller one level up then answers with the window itself.
    if (!Contains(parent.ClientScreenRect(), point))
        return nullptr;
    for (const WindowPtr& child : parent.children) {
        // A disabled top-level window is still hit; a disabled child lets the point through to a
        // sibling beneath it or to the parent.
        const bool passedOver = !parent.IsDesktop() && child->HasStyle(WS_DISABLED);
        if (child->WantsToShow() && !passedOver && child->Outline().Contains(point)) {
            // The first child hit settles the search, so siblings beneath it are not tried even if
            // nothing deeper is found.
            const WindowPtr inner = DescendantAt(*child, point);
            return inner ? inner : child;
        }
    }
    return nullptr;
}

} // namespace

WindowTree::WindowTree()
{
    m_desktop->rect = RectAt({}, Screen::Current().Size());
}

void WindowTree::Add(const WindowPtr& window, Window& parent)
{
    {
        // The lock has to end with this block: MainWindow below takes the same mutex through Find,
        // and a std::mutex cannot be locked twice by one thread.
        const PlatformLock lock(m_tableMutex);
        window->handle = m_table.Add(window);
    }
    Link(window, parent);
    // The main window is looked up by handle, so once it has been removed the next fitting window
    // to be added takes its place.
    if (window->IsTopLevel() && !window->owner && !window->HasStyle(WS_POPUP) && !MainWindow())
        m_mainWindow = window->handle;
}

void WindowTree::Move(Window& window, Window& newParent)
{
    // Holds the window while it is in neither list, as the tree's pointer may be the last one.
    const WindowPtr moved = window.shared_from_this();
    Unlink(moved);
    Link(moved, newParent);
}

void WindowTree::Remove(Window& window)
{
    // Keeps the window alive to the end of the method, which still reads its children and its
    // handle after unlinking it.
    const WindowPtr removed = window.shared_from_this();
    Unlink(removed);
    // What children are left are in the midst of their own destruction.
    while (!window.children.empty())
        Unlink(WindowPtr(window.children.back()));

    const PlatformLock lock(m_tableMutex);
    m_table.Remove(window.handle);
}

void WindowTree::Clear()
{
    // A copy, because Remove takes windows out of the desktop's own list during the loop. The
    // desktop itself stays.
    std::vector<WindowPtr> windows = m_desktop->children;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        // Also a copy, since the insertion below may reallocate the vector and leave a reference
        // dangling.
        const WindowPtr window = windows[i];
        // The children are queued before Remove cuts them loose; afterwards they could no longer
        // be reached from here.
        windows.insert(windows.end(), window->children.begin(), window->children.end());
        Remove(*window);
    }
}

WindowPtr WindowTree::Find(HWND handle) const
{
    const PlatformLock lock(m_tableMutex);
    return m_table.Find(handle);
}

std::size_t WindowTree::CountIf(const std::function<bool(const Window&)>& matches) const
{
    return CountDescendants(*m_desktop, matches);
}

WindowPtr WindowTree::WindowAt(POINT point) const
{
    return DescendantAt(*m_desktop, point);
}

// Follows the owner handles upwards. If A owns B and B owns C, the call for C and A finds B first
// and then A. The chain ends with false at a handle that finds no window, and a window does not
// count as its own owner.
bool IsOwnedBy(const Window& window, const Window& owner)
{
    const WindowPtr direct = WindowOf(window.owner);
    return direct && (direct.get() == &owner || IsOwnedBy(*direct, owner));
}

std::size_t LiveWindowCount()
{
    return WindowTree::Current().CountIf(
        [](const Window& window) { return !window.belongsToShell; });
}

} // namespace platform
