#include "window/tray_icon.h"

#include "platform/shell.h"

BOOL TrayMessage(HWND hWnd, DWORD message, UINT id, HICON icon, const WCHAR*)
{
    const NOTIFYICONDATA data{.cbSize = sizeof data,
                              .hWnd = hWnd,
                              .uID = id,
                              .uFlags = NIF_MESSAGE | NIF_ICON,
                              .uCallbackMessage = kTrayIconMessage,
                              .hIcon = icon};
    return Shell_NotifyIcon(message, &data);
}

void TrayIconAdd(HWND hWnd, UINT id, HICON icon, const WCHAR* tip)
{
    TrayMessage(hWnd, NIM_ADD, id, icon, tip);
}

void TrayIconModify(HWND hWnd, UINT id, HICON icon, const WCHAR* tip)
{
    TrayMessage(hWnd, NIM_MODIFY, id, icon, tip);
}

void TrayIconDelete(HWND hWnd, UINT id, HICON icon, const WCHAR* tip)
{
    TrayMessage(hWnd, NIM_DELETE, id, icon, tip);
}
