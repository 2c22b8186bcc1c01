// Text by the rules of the user's locale and of the system code page, which is Windows-1252. A
// length of -1 means up to the terminator.
#pragma once

#include "platform/kernel.h"

constexpr DWORD SORT_STRINGSORT = 0x1000;

constexpr int CSTR_LESS_THAN = 1;
constexpr int CSTR_EQUAL = 2;
constexpr int CSTR_GREATER_THAN = 3;

// Dictionary order, with symbols before digits before letters; accents, and then case, only break
// ties. SORT_STRINGSORT is the one flag, and is required. 0 on failure.
int CompareStringW(LCID locale, DWORD flags, const WCHAR* first, int firstLength,
                   const WCHAR* second, int secondLength);

constexpr UINT CP_ACP = 0;
constexpr DWORD MB_PRECOMPOSED = 0x0001;

// Both give the length of the result, which includes the terminator when the length was -1, or 0
// on failure. A size of 0 only asks for that length.
int MultiByteToWideChar(UINT codePage, DWORD flags, const char* text, int length, WCHAR* buffer,
                        int size);
// A character that the code page lacks becomes the default one, or else a question mark.
int WideCharToMultiByte(UINT codePage, DWORD flags, const WCHAR* text, int length, char* buffer,
                        int size, const char* defaultCharacter, BOOL* usedDefault);
