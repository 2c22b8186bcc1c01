#include "window/crash_guard.h"

#include "platform/dialogs.h"
#include "platform/kernel.h"
#include "platform/runtime.h"
#include "platform/windowing.h"
#include "window/debug_log.h"

#include <string>
#include <utility>

namespace {

constexpr int kNameCapacity = 255;
constexpr int kTimeCapacity = 25;

std::u16string CrashText(HWND hWnd)
{
    WCHAR name[kNameCapacity] = u"No Window";
    if (IsWindow(hWnd))
        GetWindowTextW(hWnd, name, kNameCapacity);

    SYSTEMTIME now{};
    GetLocalTime(&now);
    WCHAR time[kTimeCapacity]{};
    GetTimeFormatW(LOCALE_USER_DEFAULT, TIME_FORCE24HOURFORMAT, &now, nullptr, time, kTimeCapacity);

    WCHAR text[kMaxPrintedSize];
    wsprintfW(text, u"%s at %s had an internal crash. Now closing program.", name, time);
    return text;
}

} // namespace

void ReportCrash(HWND hWnd, CrashLogging logging)
{
    // The box itself sends the failing window further messages, which may fail in turn.
    static bool reporting = false;
    if (std::exchange(reporting, true))
        return;

    const std::u16string text = CrashText(hWnd);
    if (logging == CrashLogging::On) {
        DebugLog(u"Exception ");
        DebugLog(u"%s", text.c_str());
    }
    MessageBoxW(nullptr, text.c_str(), u"Software Error", MB_ICONERROR);
    PostQuitMessage(0);
    reporting = false;
}
