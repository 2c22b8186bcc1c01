// Raising the library's errors, allocation that raises them, and texts for the system's codes.
#pragma once

#include "utility/str.h"

[[noreturn]] void RaiseError(int code);
[[noreturn]] void RaiseOutOfMemory();

void* CheckedMalloc(std::size_t size);
// Leaves the pointer and its block as they are when it fails.
void CheckedRealloc(void** block, std::size_t size);
void FreeMemory(void* block);

void GetErrorText(CStr& destination, DWORD error);
