#include "platform/host/desktop.h"

#include "platform/host/desktop_settings.h"
#include "platform/host/sdl_host.h"
#include "platform/kernel.h"
#include "platform/windowing.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

int RunOnDesktop(ProgramEntry entry, ResourceFile resources, ScreenMode defaultScreen)
{
    try {
        const DeviceSettings settings{ChosenScreen(defaultScreen), UserDataFolder(), {resources}};
        SdlHost host;
        const Device device(host, settings);
        return entry(GetModuleHandleW(nullptr), nullptr, u"", SW_SHOWNORMAL);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "solitaires: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}

} // namespace platform
