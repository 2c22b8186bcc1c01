// The core services: error codes, exceptions, local memory, the clocks and modules.
#pragma once

#include "platform/types.h"

#include <cstdarg>
#include <exception>

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_PATH_NOT_FOUND = 3;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr LONG ERROR_OUTOFMEMORY = 14;
constexpr LONG ERROR_GEN_FAILURE = 31;
constexpr LONG ERROR_SHARING_VIOLATION = 32;
constexpr LONG ERROR_FILE_EXISTS = 80;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_DISK_FULL = 112;
constexpr LONG ERROR_INSUFFICIENT_BUFFER = 122;
constexpr LONG ERROR_INVALID_NAME = 123;
constexpr LONG ERROR_MOD_NOT_FOUND = 126;
constexpr LONG ERROR_NEGATIVE_SEEK = 131;
constexpr LONG ERROR_ALREADY_EXISTS = 183;
constexpr LONG ERROR_FILENAME_EXCED_RANGE = 206;
constexpr LONG ERROR_MORE_DATA = 234;
constexpr LONG ERROR_MR_MID_NOT_FOUND = 317;
constexpr LONG ERROR_REGISTRY_IO_FAILED = 1016;
constexpr LONG ERROR_KEY_DELETED = 1018;
constexpr LONG ERROR_INVALID_WINDOW_HANDLE = 1400;
constexpr LONG ERROR_RESOURCE_NAME_NOT_FOUND = 1814;

constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);

// Each thread has a last error of its own.
DWORD GetLastError();
void SetLastError(DWORD error);

constexpr DWORD FORMAT_MESSAGE_ALLOCATE_BUFFER = 0x0100;
constexpr DWORD FORMAT_MESSAGE_FROM_SYSTEM = 0x1000;
constexpr DWORD LANG_SYSTEM_DEFAULT = 0x0800;

// The length of the system's text for an error code, 0 if it has none. Both flags are required:
// `buffer` is the address of a WCHAR*, which receives a block for LocalFree.
DWORD FormatMessageW(DWORD flags, const void* source, DWORD messageId, DWORD language, void* buffer,
                     DWORD size, std::va_list* inserts);

// Writes to standard error.
void OutputDebugStringW(const WCHAR* text);

// What RaiseException throws.
class StructuredException : public std::exception {
public:
    explicit StructuredException(DWORD code) : m_code(code) {}

    DWORD Code() const { return m_code; }
    const char* what() const noexcept override { return "structured exception"; }

private:
    DWORD m_code;
};

[[noreturn]] void RaiseException(DWORD code, DWORD flags, DWORD argumentCount,
                                 const DWORD_PTR* arguments);

// For threads, events and files.
BOOL CloseHandle(HANDLE handle);

// A local handle is the address of its block.
using HLOCAL = HANDLE;

constexpr UINT LMEM_ZEROINIT = 0x0040;

HLOCAL LocalAlloc(UINT flags, std::size_t size);
HLOCAL LocalFree(HLOCAL block);

struct SYSTEMTIME {
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
};

using LCID = DWORD;

constexpr LCID LOCALE_USER_DEFAULT = 0x0400;
constexpr DWORD TIME_FORCE24HOURFORMAT = 0x0008;

DWORD GetTickCount();
void Sleep(DWORD milliseconds);
void GetLocalTime(SYSTEMTIME* time);

// "HH:mm:ss" is the only format, so the flag is required and `format` must be null. The result
// counts the terminator.
int GetTimeFormatW(LCID locale, DWORD flags, const SYSTEMTIME* time, const WCHAR* format,
                   WCHAR* buffer, int size);

// The program's own module, the only one that can be asked for: `name` must be null.
HMODULE GetModuleHandleW(const WCHAR* name);

// For the libraries that are built into the device, whose functions are called directly.
HMODULE LoadLibraryW(const WCHAR* name);
BOOL FreeLibrary(HMODULE module);
