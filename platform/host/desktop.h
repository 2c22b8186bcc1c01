// Runs a program that is written for the device as a desktop application.
#pragma once

#include "platform/device.h"

namespace platform {

using ProgramEntry = int (*)(HINSTANCE instance, HINSTANCE previous, const WCHAR* commandLine,
                             int show);

// Gives the process's exit code. What keeps the program from running, or escapes from it, is
// reported in one line on standard error.
int RunOnDesktop(ProgramEntry entry, ResourceFile resources, ScreenMode defaultScreen);

} // namespace platform
