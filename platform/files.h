// The device's file system. A path starts at the root with or without a backslash, compares without
// case, and cannot lead above the root.
#pragma once

#include "platform/kernel.h"

// The size of the longest path, with its terminator.
constexpr int MAX_PATH = 260;

inline const HANDLE INVALID_HANDLE_VALUE = FromParam<HANDLE>(-1);

constexpr DWORD GENERIC_READ = 0x80000000;
constexpr DWORD GENERIC_WRITE = 0x40000000;

constexpr DWORD FILE_SHARE_READ = 0x1;
constexpr DWORD FILE_SHARE_WRITE = 0x2;

constexpr DWORD CREATE_NEW = 1;
constexpr DWORD CREATE_ALWAYS = 2;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD OPEN_ALWAYS = 4;

constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x01;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;

constexpr DWORD FILE_BEGIN = 0;
constexpr DWORD FILE_CURRENT = 1;
constexpr DWORD FILE_END = 2;

constexpr DWORD INVALID_FILE_SIZE = 0xFFFFFFFF;
constexpr DWORD INVALID_SET_FILE_POINTER = 0xFFFFFFFF;

// Steps of 100 nanoseconds since the start of 1601.
struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};

struct BY_HANDLE_FILE_INFORMATION {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
};

struct WIN32_FIND_DATAW {
    DWORD dwFileAttributes;
    WCHAR cFileName[MAX_PATH];
};

// INVALID_HANDLE_VALUE on failure. Of the attributes, a new file keeps FILE_ATTRIBUTE_READONLY.
HANDLE CreateFileW(const WCHAR* path, DWORD access, DWORD shareMode, const void* security,
                   DWORD disposition, DWORD attributes, HANDLE templateFile);
BOOL ReadFile(HANDLE file, void* buffer, DWORD size, DWORD* read, void* overlapped);
BOOL WriteFile(HANDLE file, const void* buffer, DWORD size, DWORD* written, void* overlapped);
BOOL FlushFileBuffers(HANDLE file);
BOOL SetEndOfFile(HANDLE file);
BOOL GetFileInformationByHandle(HANDLE file, BY_HANDLE_FILE_INFORMATION* information);

// Both return the low half of their result, and exchange the high half through the pointer if
// given.
DWORD SetFilePointer(HANDLE file, LONG distance, LONG* distanceHigh, DWORD origin);
DWORD GetFileSize(HANDLE file, DWORD* sizeHigh);

BOOL CreateDirectoryW(const WCHAR* path, const void* security);

// The last part of the path may hold the wildcards * and ?. The root itself is never found.
HANDLE FindFirstFileW(const WCHAR* path, WIN32_FIND_DATAW* found);
BOOL FindClose(HANDLE search);
