// The program's module, and the libraries that are built into the device.
#pragma once

#include "platform/kernel.h"
#include "platform/kernel/service.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace platform {

class Modules : public Service<Modules> {
public:
    explicit Modules(std::initializer_list<std::u16string_view> libraryNames);

    // The same on every device of a process, as the program keeps it in a global.
    static HMODULE Program();

    HMODULE Load(std::u16string_view name);
    bool Free(HMODULE handle);

private:
    struct Library {
        std::u16string name;
        HMODULE handle = nullptr;
        int loads = 0;
    };

    std::vector<Library> m_libraries;
};

} // namespace platform
