// The device's C runtime, where it differs from the host's: functions over 16-bit characters, and
// the clock and the random numbers that belong to the device.
#pragma once

#include "platform/types.h"

#include <cstdarg>
#include <ctime>

std::size_t wcslen(const WCHAR* text);
WCHAR* wcsncpy(WCHAR* destination, const WCHAR* source, std::size_t count);
const WCHAR* wcschr(const WCHAR* text, WCHAR character);

bool iswspace(WCHAR character);
WCHAR towupper(WCHAR character);

int _wcsicmp(const WCHAR* left, const WCHAR* right);
int _strnicmp(const char* left, const char* right, std::size_t count);

// In a format %s and %c are wide, %S and %hs narrow, and `l` leaves an integer at 32 bits.
// Writes at most `count` characters, and the terminator if there is room for it. The result is the
// length of the text, or -1 when it was cut.
int _vsnwprintf(WCHAR* buffer, std::size_t count, const WCHAR* format, std::va_list arguments);

// These cut the text to fit a buffer of kMaxPrintedSize characters, and always terminate it.
constexpr std::size_t kMaxPrintedSize = 1024;
int wsprintfW(WCHAR* buffer, const WCHAR* format, ...);
int wvsprintfW(WCHAR* buffer, const WCHAR* format, std::va_list arguments);

namespace platform {

// Seconds since 1970.
std::time_t time();

// Numbers from 0 to 0x7FFF.
int rand();
void srand(unsigned seed);

} // namespace platform
