// The desktop executables' entry.
#include "appstate/configuration.h"
#include "platform/host/desktop.h"
#include "shell/startup.h"

int main()
{
    return platform::RunOnDesktop(WinMain, ProgramResources(), NativeScreen());
}
