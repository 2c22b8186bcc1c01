/*
 * Wraps platform calls for module handles, window lookup and message boxes.
 */
#include "window/helpers.h"

#include "platform/dialogs.h"
#include "platform/kernel.h"
#include "window/base_wnd.h"

HINSTANCE GetAppInstance()
{
    return GetModuleHandleW(nullptr);
}

HINSTANCE InstanceOrApp(HINSTANCE instance)
{
    return instance ? instance : GetAppInstance();
}

HWND GetActiveTopLevelWindow()
{
    return CeBaseWnd::GetTopLevelWindow(GetActiveWindow());
}

std::u16string ClassNameOf(HWND hWnd)
{
    constexpr int kCapacity = 64;
    // Zeroed, so a failed call yields an empty name; longer names are cut to 63 characters.
    WCHAR name[kCapacity]{};
    GetClassNameW(hWnd, name, kCapacity);
    return name;
}

std::vector<HWND> ChildWindowsOf(HWND parent)
{
    // A snapshot, so callers can restack or destroy children without disturbing the walk.
    std::vector<HWND> children;
    for (HWND next = GetWindow(parent, GW_CHILD); next; next = GetWindow(next, GW_HWNDNEXT))
        children.push_back(next);
    return children;
}

int ShowMessageBox(const WCHAR* text, UINT type)
{
    return MessageBoxW(nullptr, text, nullptr, type);
}
