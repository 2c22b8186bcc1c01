// The resources of the program's module. Their bytes are read-only and last as long as the program.
#pragma once

#include "platform/types.h"

using HRSRC = struct ResourceId*;
using HGLOBAL = const void*;

inline const WCHAR* const RT_BITMAP = MAKEINTRESOURCE(2);
inline const WCHAR* const RT_ICON = MAKEINTRESOURCE(3);
inline const WCHAR* const RT_MENU = MAKEINTRESOURCE(4);
inline const WCHAR* const RT_DIALOG = MAKEINTRESOURCE(5);
inline const WCHAR* const RT_STRING = MAKEINTRESOURCE(6);
inline const WCHAR* const RT_ACCELERATOR = MAKEINTRESOURCE(9);
inline const WCHAR* const RT_RCDATA = MAKEINTRESOURCE(10);
inline const WCHAR* const RT_GROUP_ICON = MAKEINTRESOURCE(14);

// No module means the program's. Names compare without case.
HRSRC FindResourceW(HMODULE module, const WCHAR* name, const WCHAR* type);
DWORD SizeofResource(HMODULE module, HRSRC resource);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
const void* LockResource(HGLOBAL loaded);

// Copies as much of the string as fits, terminated, and returns the length copied. Without a buffer
// the result is instead the address of the string itself, or 0: it is not terminated, and its
// length is the WORD before it.
INT_PTR LoadStringW(HINSTANCE module, UINT id, WCHAR* buffer, int size);
