// All windows, by handle and as a tree under the desktop.
#pragma once

#include "platform/kernel/handle_table.h"
#include "platform/kernel/service.h"
#include "platform/windows/window.h"

#include <functional>
#include <mutex>

namespace platform {

class WindowTree : public Service<WindowTree> {
public:
    WindowTree();

    Window& Desktop() { return *m_desktop; }

    // A top-level window starts on top, a child at the bottom.
    void Add(const WindowPtr& window, Window& parent);
    void Move(Window& window, Window& newParent);
    void Remove(Window& window);
    // Drops every window without a message, since their procedures' objects may be gone.
    void Clear();

    // Any thread may ask, though only the windows' own may use the answer.
    WindowPtr Find(HWND handle) const;
    std::size_t CountIf(const std::function<bool(const Window&)>& matches) const;

    // The innermost shown window at a point of the screen. Disabled children are passed over.
    WindowPtr WindowAt(POINT point) const;

    // The first window that is neither a child nor a popup and has no owner, while it lives.
    WindowPtr MainWindow() const { return Find(m_mainWindow); }

    // Stands for the main window of the instance that runs in another process.
    HWND ForeignWindow() const { return m_foreignWindow; }

private:
    WindowPtr m_desktop = std::make_shared<Window>();
    mutable std::mutex m_tableMutex;
    HandleTable<HWND, Window> m_table;
    HWND m_mainWindow = nullptr;
    HWND m_foreignWindow = FromParam<HWND>(NewHandleId());
};

inline WindowPtr WindowOf(HWND handle)
{
    return WindowTree::Current().Find(handle);
}

// A copy, the uppermost first, that stays valid while messages are sent.
inline std::vector<WindowPtr> TopLevelWindows()
{
    return WindowTree::Current().Desktop().children;
}

// Directly, or through other owned windows.
bool IsOwnedBy(const Window& window, const Window& owner);

} // namespace platform
