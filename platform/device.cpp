#include "platform/device.h"

#include "platform/controls/menus/menu.h"
#include "platform/controls/standard_classes.h"
#include "platform/gdi/graphics.h"
#include "platform/gdi/image_lists.h"
#include "platform/gdi/screen.h"
#include "platform/kernel/environment.h"
#include "platform/kernel/file.h"
#include "platform/kernel/instance_lock.h"
#include "platform/kernel/modules.h"
#include "platform/kernel/random_numbers.h"
#include "platform/kernel/thread.h"
#include "platform/registry/registry.h"
#include "platform/resources/resource_table.h"
#include "platform/shell/system_shell.h"
#include "platform/windows/window_system.h"

namespace platform {

// In the order of their dependencies; they stop in reverse.
struct Device::Services {
    Services(Host& host, const DeviceSettings& settings) : environment(host, settings) {}

    Environment environment;
    InstanceLock instanceLock{environment.Settings().dataFolder};
    KernelObjects kernelObjects;
    OpenFiles openFiles;
    RandomNumbers randomNumbers;
    Modules modules{u"Htmlview.dll"};
    ResourceTable resources{environment.Settings().resources};
    Registry registry{environment.Settings().dataFolder};
    Graphics graphics;
    Screen screen{environment.Settings().screen.size};
    WindowSystem windows;
    SystemShell shell;
    Menus menus;
    ImageLists imageLists;
    StandardClasses standardClasses;
    Threads threads; // stays last: a thread may use any of the others
};

Device::Device(Host& host, const DeviceSettings& settings)
    : m_services(std::make_unique<Services>(host, settings))
{
}

// The windows go first, since the controls among them use the other services.
Device::~Device()
{
    m_services->windows.tree.Clear();
}

} // namespace platform
