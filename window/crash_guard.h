// Turns an exception that escapes a message handler into a message box and an orderly end.
#pragma once

#include "platform/types.h"

// The caller reports afterwards, so that no exception is in flight while the box waits.
template <class Routing>
[[nodiscard]] bool Crashes(Routing routing)
{
    try {
        routing();
        return false;
    } catch (...) {
        return true;
    }
}

enum class CrashLogging { Off, On };

// Tells the user which window failed, then asks the message loop to end.
void ReportCrash(HWND hWnd, CrashLogging logging);
