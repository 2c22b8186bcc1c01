// What tells the two executables apart. Each links its own definitions.
#pragma once

#include "platform/device.h"

// True in the executable whose pictures are drawn for 192 dots per inch.
extern const bool g_bHighResBuild;

platform::ResourceFile ProgramResources();

// The screen that this executable's pictures are drawn for.
inline platform::ScreenMode NativeScreen()
{
    return g_bHighResBuild ? platform::ScreenMode{{480, 640}, 192}
                           : platform::ScreenMode{{240, 320}, 96};
}
