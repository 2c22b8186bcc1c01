// The registry: keys that hold typed values, with names that compare without case. What is written
// through an open key is stored when that key is closed, all of it or none.
#pragma once

#include "platform/kernel.h"

using HKEY = struct RegistryKeyId*;

inline const HKEY HKEY_CURRENT_USER = FromParam<HKEY>(1);

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;

constexpr DWORD REG_OPTION_NON_VOLATILE = 0;

constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// Every call returns ERROR_SUCCESS or an error code. The device has no access control.
LONG RegCreateKeyExW(HKEY parent, const WCHAR* subKey, DWORD reserved, const WCHAR* keyClass,
                     DWORD options, DWORD access, const void* security, HKEY* key,
                     DWORD* disposition);
LONG RegOpenKeyExW(HKEY parent, const WCHAR* subKey, DWORD reserved, DWORD access, HKEY* key);
LONG RegCloseKey(HKEY key);

// Deletes the key with all that is below it.
LONG RegDeleteKeyW(HKEY parent, const WCHAR* subKey);

// `size` gives the room in `data`, which may be null, and receives the size of the value. One that
// is too large fills the room with its first bytes and gives ERROR_MORE_DATA.
LONG RegQueryValueExW(HKEY key, const WCHAR* name, DWORD* reserved, DWORD* type, void* data,
                      DWORD* size);
LONG RegSetValueExW(HKEY key, const WCHAR* name, DWORD reserved, DWORD type, const void* data,
                    DWORD size);
