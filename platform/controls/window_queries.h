// Questions that dialogs and controls ask about the windows around them and about the keys.
#pragma once

#include "platform/windowing.h"

#include <string>
#include <vector>

namespace platform {

inline bool HasStyle(HWND window, DWORD style)
{
    // One common bit is enough when `style` holds several.
    return (GetWindowLongW(window, GWL_STYLE) & style) != 0;
}

inline bool IsSelfOrChild(HWND ancestor, HWND window)
{
    // IsChild covers deeper descendants too, but not the window itself.
    return window == ancestor || IsChild(ancestor, window);
}

inline std::vector<HWND> ChildrenOf(HWND parent)
{
    // The handles are collected first, so a caller can reorder or destroy the windows while going
    // through them.
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

inline std::u16string TextOf(HWND window)
{
    // The extra unit is for the NUL that GetWindowTextW writes; resizing to the copied count drops
    // it again.
    std::u16string text(GetWindowTextLengthW(window) + 1, u'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return text;
}

inline RECT ScreenRectOf(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

inline bool IsKeyDown(UINT key)
{
    // The top bit of the state means down and makes it negative; the toggle bit does not.
    return GetKeyState(static_cast<int>(key)) < 0;
}

} // namespace platform
