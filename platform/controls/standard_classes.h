// Registers the window classes of the dialog and the controls when the device starts.
#pragma once

namespace platform {

struct StandardClasses {
    StandardClasses();
};

} // namespace platform
