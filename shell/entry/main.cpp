// The desktop executables' entry.
#include "appstate/configuration.h"
#include "platform/host/desktop.h"
#include "shell/startup.h"

#include <string>

namespace {

constexpr int kHighResDpi = 192;

// The two configurations are two programs here, and one refuses the screen of the other, so the
// person who started it is told which of them to start.
void NameTheProgramForTheScreen(const platform::ScreenMode& screen)
{
    if ((screen.dpi == kHighResDpi) == g_bHighResBuild)
        return;
    const std::string has = "the screen has " + std::to_string(screen.dpi) + " dpi, ";
    platform::ReportLine(g_bHighResBuild ? has + "but this program takes only 192 dpi; "
                                                 "solitaires-lowres serves every other"
                                         : has + "but this program takes every dpi but 192; "
                                                 "solitaires serves that one");
}

} // namespace

int main()
{
    return platform::RunOnDesktop(WinMain, ProgramResources(), NativeScreen(),
                                  NameTheProgramForTheScreen);
}
