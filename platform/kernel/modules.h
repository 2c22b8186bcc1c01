// The program's module, and the libraries that are built into the device.
#pragma once

#include "platform/kernel.h"
#include "platform/kernel/service.h"

#include <map>
#include <string>
#include <vector>

namespace platform {

struct Library {
    std::u16string name;
    std::map<WORD, FARPROC> exports; // by ordinal
};

template <class Function>
FARPROC Export(Function* function)
{
    return reinterpret_cast<FARPROC>(function);
}

class Modules : public Service<Modules> {
public:
    explicit Modules(std::vector<Library> libraries);

    // The same on every device of a process, as the program keeps it in a global.
    static HMODULE Program();

    HMODULE FindLoaded(std::u16string_view name);
    HMODULE Load(std::u16string_view name);
    bool Free(HMODULE handle);
    FARPROC FindExport(HMODULE handle, WORD ordinal);

private:
    struct Module {
        Library library;
        HMODULE handle = nullptr;
        int loads = 0;
    };

    Module* Named(std::u16string_view name);
    Module* Loaded(HMODULE handle);

    std::vector<Module> m_modules;
};

} // namespace platform
