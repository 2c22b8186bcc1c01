// A window's icons in the notification area. They have no tip, whatever text is given.
#pragma once

#include "platform/types.h"

// What the window receives when its icon is tapped.
constexpr UINT kTrayIconMessage = 3025;

BOOL TrayMessage(HWND hWnd, DWORD message, UINT id, HICON icon, const WCHAR* tip);
void TrayIconAdd(HWND hWnd, UINT id, HICON icon, const WCHAR* tip);
void TrayIconModify(HWND hWnd, UINT id, HICON icon, const WCHAR* tip);
void TrayIconDelete(HWND hWnd, UINT id, HICON icon, const WCHAR* tip);
