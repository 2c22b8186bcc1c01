#include "platform/kernel/modules.h"

#include "platform/kernel/handle_table.h"
#include "platform/kernel/last_error.h"
#include "platform/kernel/text.h"

#include <algorithm>

namespace platform {

Modules::Modules(std::vector<Library> libraries)
{
    for (Library& library : libraries)
        m_modules.push_back({std::move(library), FromParam<HMODULE>(NewHandleId())});
}

HMODULE Modules::Program()
{
    static const auto handle = FromParam<HMODULE>(NewHandleId());
    return handle;
}

HMODULE Modules::FindLoaded(std::u16string_view name)
{
    const Module* module = Named(name);
    return module && module->loads > 0 ? module->handle : nullptr;
}

HMODULE Modules::Load(std::u16string_view name)
{
    Module* module = Named(name);
    if (!module)
        return nullptr;
    ++module->loads;
    return module->handle;
}

bool Modules::Free(HMODULE handle)
{
    Module* module = Loaded(handle);
    if (module)
        --module->loads;
    return module != nullptr;
}

FARPROC Modules::FindExport(HMODULE handle, WORD ordinal)
{
    const Module* module = Loaded(handle);
    return module && module->library.exports.contains(ordinal) ? module->library.exports.at(ordinal)
                                                               : nullptr;
}

Modules::Module* Modules::Named(std::u16string_view name)
{
    const auto found = std::ranges::find_if(m_modules, [&](const Module& module) {
        return EqualsIgnoringCase(module.library.name, name);
    });
    return found == m_modules.end() ? nullptr : &*found;
}

Modules::Module* Modules::Loaded(HMODULE handle)
{
    const auto found = std::ranges::find(m_modules, handle, &Module::handle);
    return found == m_modules.end() || found->loads == 0 ? nullptr : &*found;
}

} // namespace platform

using namespace platform;

HMODULE GetModuleHandleW(const WCHAR* name)
{
    Modules& modules = Modules::Current();
    const HMODULE module = name ? modules.FindLoaded(name) : modules.Program();
    return module ? module : Fail<HMODULE>(ERROR_MOD_NOT_FOUND);
}

HMODULE LoadLibraryW(const WCHAR* name)
{
    const HMODULE module = Modules::Current().Load(TextOrEmpty(name));
    return module ? module : Fail<HMODULE>(ERROR_MOD_NOT_FOUND);
}

BOOL FreeLibrary(HMODULE module)
{
    return Modules::Current().Free(module) ? TRUE : Fail(ERROR_INVALID_HANDLE);
}

FARPROC GetProcAddressW(HMODULE module, const WCHAR* ordinal)
{
    const FARPROC function = IS_INTRESOURCE(ordinal)
                                 ? Modules::Current().FindExport(module, LOWORD(ToParam(ordinal)))
                                 : nullptr;
    return function ? function : Fail<FARPROC>(ERROR_PROC_NOT_FOUND);
}
