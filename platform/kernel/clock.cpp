// The device's clocks, which are the host's, and the time as text.
#include "platform/kernel/environment.h"
#include "platform/kernel/last_error.h"
#include "platform/runtime.h"

using namespace platform;

DWORD GetTickCount()
{
    // Keeps the low 32 bits, so the count starts again from 0 after about 49.7 days.
    return static_cast<DWORD>(CurrentHost().Uptime().count());
}

void Sleep(DWORD milliseconds)
{
    CurrentHost().Sleep(Milliseconds(milliseconds));
}

void GetLocalTime(SYSTEMTIME* time)
{
    // Qualified because the parameter `time` hides the function's name.
    const std::time_t now = platform::time();
    std::tm local{};
    localtime_r(&now, &local);
    *time = {LOWORD(local.tm_hour), LOWORD(local.tm_min), LOWORD(local.tm_sec)};
}

int GetTimeFormatW(LCID, DWORD flags, const SYSTEMTIME* time, const WCHAR* format, WCHAR* buffer,
                   int size)
{
    if (flags != TIME_FORCE24HOURFORMAT || !time || format)
        return Fail(ERROR_INVALID_PARAMETER);
    WCHAR text[kMaxPrintedSize];
    const int length =
        wsprintfW(text, u"%02d:%02d:%02d", time->wHour, time->wMinute, time->wSecond);
    // "09:05:07" has 8 characters; the terminator that wsprintfW wrote is passed along as the
    // ninth.
    return CopyResult(std::u16string_view(text, length + 1), buffer, size);
}
