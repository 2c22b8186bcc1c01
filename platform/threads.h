// Threads, and what they synchronise with.
#pragma once

#include "platform/types.h"

#include <mutex>
#include <optional>

DWORD GetCurrentProcessId();
DWORD GetCurrentThreadId();

// Ends the process at once, without destroying anything.
[[noreturn]] void ExitProcess(UINT exitCode);

// Nothing asks for the exit code of a thread, so none is kept, however the thread ends.
using ThreadProcedure = DWORD (*)(void* parameter);

constexpr DWORD CREATE_SUSPENDED = 0x0004;

// From the most urgent to the least; those between have their numbers.
constexpr int THREAD_PRIORITY_TIME_CRITICAL = 0;
constexpr int THREAD_PRIORITY_NORMAL = 3;
constexpr int THREAD_PRIORITY_IDLE = 7;

HANDLE CreateThread(const void* security, DWORD stackSize, ThreadProcedure procedure,
                    void* parameter, DWORD flags, DWORD* threadId);
// The suspend count before the call, or 0xFFFFFFFF.
DWORD ResumeThread(HANDLE thread);
// The host may refuse a priority above the normal one.
BOOL SetThreadPriority(HANDLE thread, int priority);

// What ExitThread unwinds its thread with. Whoever catches it must throw it on.
struct ThreadExit {};

// Only for threads that CreateThread made.
[[noreturn]] void ExitThread(DWORD exitCode);

// Once this returns the thread runs no more code, not even destructors: its stack, and any memory
// or lock of its own, are never given back.
BOOL TerminateThread(HANDLE thread, DWORD exitCode);

constexpr DWORD EVENT_RESET = 2;
constexpr DWORD EVENT_SET = 3;

// A name that is in use gives another handle to that event, and ERROR_ALREADY_EXISTS.
HANDLE CreateEventW(const void* security, BOOL manualReset, BOOL signalled, const WCHAR* name);
BOOL EventModify(HANDLE event, DWORD operation);

constexpr DWORD INFINITE = 0xFFFFFFFF;

constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_ABANDONED = 0x80;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;

// For an event, or for the end of a thread.
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);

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
