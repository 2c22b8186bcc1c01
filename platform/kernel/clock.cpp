// The device's clocks, which are the host's, and the time as text.
#include "platform/kernel/environment.h"
#include "platform/kernel/last_error.h"
#include "platform/runtime.h"

using namespace platform;

namespace {

constexpr int kHoursOnDial = 12;

std::u16string TimeText(const SYSTEMTIME& time, bool twentyFourHours)
{
    WCHAR text[kMaxPrintedSize];
    if (twentyFourHours) {
        wsprintfW(text, u"%02d:%02d:%02d", time.wHour, time.wMinute, time.wSecond);
    } else {
        wsprintfW(text, u"%d:%02d:%02d %s", (time.wHour + kHoursOnDial - 1) % kHoursOnDial + 1,
                  time.wMinute, time.wSecond, time.wHour < kHoursOnDial ? u"AM" : u"PM");
    }
    return text;
}

} // namespace

DWORD GetTickCount()
{
    return static_cast<DWORD>(CurrentHost().Uptime().count());
}

void Sleep(DWORD milliseconds)
{
    CurrentHost().Sleep(Milliseconds(milliseconds));
}

void GetLocalTime(SYSTEMTIME* time)
{
    const std::time_t now = platform::time();
    std::tm local{};
    localtime_r(&now, &local);
    *time = {LOWORD(local.tm_hour), LOWORD(local.tm_min), LOWORD(local.tm_sec)};
}

int GetTimeFormatW(LCID, DWORD flags, const SYSTEMTIME* time, const WCHAR* format, WCHAR* buffer,
                   int size)
{
    if (!time || format)
        return Fail(ERROR_INVALID_PARAMETER);
    const std::u16string text = TimeText(*time, flags & TIME_FORCE24HOURFORMAT);
    return CopyResult(std::u16string_view(text.c_str(), text.size() + 1), buffer, size);
}
