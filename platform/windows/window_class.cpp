/*
 * Keeps the registered classes and finds them by name, ignoring case. The program's calls at the
 * end pass through to this list. Windows share ownership of their class, and a class can be
 * removed only when no window in the tree uses it.
 */
#include "platform/windows/window_class.h"

#include "platform/kernel/text.h"
#include "platform/windows/text_buffer.h"
#include "platform/windows/window_tree.h"

#include <algorithm>

namespace platform {

ATOM WindowClasses::Add(const WNDCLASSW& description)
{
    // IS_INTRESOURCE also holds for null, so a class needs a real string as its name, and one that
    // is not yet taken.
    if (!description.lpfnWndProc || IS_INTRESOURCE(description.lpszClassName) ||
        description.cbWndExtra < 0 || Find(description.lpszClassName))
        return 0;

    const auto added = std::make_shared<WindowClass>(description.lpszClassName, description);
    // The caller's string may not outlive the call, so the description points to the stored name.
    // The object stays put on the heap, which keeps this pointer valid as the list grows.
    added->description.lpszClassName = added->name.c_str();
    m_classes.push_back(added);
    // Wraps from 65535 to 1, skipping 0, which means failure.
    m_lastAtom = m_lastAtom % std::numeric_limits<ATOM>::max() + 1;
    return m_lastAtom;
}

bool WindowClasses::Remove(const WCHAR* name)
{
    const auto windowClass = Find(name);
    const auto isOfClass = [&](const Window& window) { return window.windowClass == windowClass; };
    if (!windowClass || WindowTree::Current().CountIf(isOfClass) > 0)
        return false;
    std::erase(m_classes, windowClass);
    return true;
}

std::shared_ptr<const WindowClass> WindowClasses::Find(const WCHAR* name) const
{
    if (IS_INTRESOURCE(name))
        return nullptr;
    const auto found = std::ranges::find_if(m_classes, [name](const auto& candidate) {
        return EqualsIgnoringCase(candidate->name, name);
    });
    return found == m_classes.end() ? nullptr : *found;
}

} // namespace platform

using namespace platform;

ATOM RegisterClassW(const WNDCLASSW* description)
{
    return description ? WindowClasses::Current().Add(*description) : 0;
}

BOOL UnregisterClassW(const WCHAR* className, HINSTANCE)
{
    return WindowClasses::Current().Remove(className);
}

// The name in the copied description points into the registered class and is not the caller's to
// keep beyond its life.
BOOL GetClassInfoW(HINSTANCE, const WCHAR* className, WNDCLASSW* description)
{
    const auto windowClass = WindowClasses::Current().Find(className);
    if (!windowClass || !description)
        return FALSE;
    *description = windowClass->description;
    return TRUE;
}

int GetClassNameW(HWND handle, WCHAR* buffer, int capacity)
{
    const WindowPtr window = WindowOf(handle);
    return window ? CopyToBuffer(window->windowClass->name, buffer, capacity) : 0;
}
