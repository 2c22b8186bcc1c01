// Threads, and what they synchronise with.
#pragma once

#include "platform/types.h"

#include <mutex>
#include <optional>

DWORD GetCurrentProcessId();
DWORD GetCurrentThreadId();

struct CRITICAL_SECTION {
    std::optional<std::recursive_mutex> mutex;
};

void InitializeCriticalSection(CRITICAL_SECTION* section);
void DeleteCriticalSection(CRITICAL_SECTION* section);
void EnterCriticalSection(CRITICAL_SECTION* section);
void LeaveCriticalSection(CRITICAL_SECTION* section);

constexpr DWORD TLS_OUT_OF_INDEXES = 0xFFFFFFFF;

// The slots belong to the process and need no device, so static objects may own one.
DWORD TlsAlloc();
BOOL TlsFree(DWORD index);
void* TlsGetValue(DWORD index);
BOOL TlsSetValue(DWORD index, void* value);
