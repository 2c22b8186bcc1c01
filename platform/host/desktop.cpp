#include "platform/host/desktop.h"

#include "platform/host/desktop_settings.h"
#include "platform/host/sdl_host.h"
#include "platform/kernel.h"
#include "platform/kernel/report.h"
#include "platform/windowing.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace platform {
namespace {

// A standard stream closed at the start would be taken by the next file or connection opened, and
// the lines meant for it would go there. A reader that has gone would end the program by SIGPIPE
// at the first line; ignored, it makes the write fail instead.
void MendStandardStreams()
{
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        // A file opened takes the lowest free descriptor, and those below are open by now.
        if (fcntl(stream, F_GETFD) < 0 && errno == EBADF)
            open("/dev/null", O_RDWR);
    }
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace

int RunOnDesktop(ProgramEntry entry, ResourceFile resources, ScreenMode defaultScreen,
                 ScreenCheck checkScreen)
{
    MendStandardStreams();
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
