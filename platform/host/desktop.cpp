#include "platform/host/desktop.h"

#include "platform/host/desktop_settings.h"
#include "platform/host/sdl_host.h"
#include "platform/kernel.h"
#include "platform/kernel/report.h"
#include "platform/windowing.h"

#include <cstdlib>

namespace platform {

int RunOnDesktop(ProgramEntry entry, ResourceFile resources, ScreenMode defaultScreen,
                 ScreenCheck checkScreen)
{
    try {
        const DeviceSettings settings{ChosenScreen(defaultScreen), UserDataFolder(), {resources}};
        if (checkScreen)
            checkScreen(settings.screen);
        SdlHost host;
        const Device device(host, settings);
        return entry(GetModuleHandleW(nullptr), nullptr, u"", SW_SHOWNORMAL);
    } catch (const std::exception& failure) {
        ReportLine(failure.what());
        return EXIT_FAILURE;
    }
}

} // namespace platform
