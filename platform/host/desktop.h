// Runs a program that is written for the device as a desktop application.
#pragma once

#include "platform/device.h"
#include "platform/kernel/report.h"

namespace platform {

using ProgramEntry = int (*)(HINSTANCE instance, HINSTANCE previous, const WCHAR* commandLine,
                             int show);

// Sees the screen before the program starts, and may say something of it with ReportLine.
using ScreenCheck = void (*)(const ScreenMode& screen);

// Gives the process's exit code. What keeps the program from running, or escapes from it, is
// reported in one line on standard error.
int RunOnDesktop(ProgramEntry entry, ResourceFile resources, ScreenMode defaultScreen,
                 ScreenCheck checkScreen = nullptr);

} // namespace platform
