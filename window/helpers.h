// Small functions that are used across the window library.
#pragma once

#include "platform/types.h"

#include <string>
#include <vector>

HINSTANCE GetAppInstance();
HINSTANCE InstanceOrApp(HINSTANCE instance);

HWND GetActiveTopLevelWindow();

// Empty when there is no such window.
std::u16string ClassNameOf(HWND hWnd);

// In z-order, the uppermost first.
std::vector<HWND> ChildWindowsOf(HWND parent);

// A box without owner, under the platform's default caption.
int ShowMessageBox(const WCHAR* text, UINT type);
