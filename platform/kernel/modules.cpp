/*
 * Gives out handles for the program and for a fixed list of built-in libraries, without loading
 * anything from disk. The constructor gives each name a new handle id; Load then finds an entry by
 * name and Free by handle, and the two keep its load count between them. The free functions at the
 * end turn a miss into a last error.
 */
#include "platform/kernel/modules.h"

#include "platform/kernel/handle_table.h"
#include "platform/kernel/last_error.h"
#include "platform/kernel/text.h"

#include <algorithm>

namespace platform {

Modules::Modules(std::initializer_list<std::u16string_view> libraryNames)
{
    for (const std::u16string_view name : libraryNames)
        m_libraries.push_back({std::u16string(name), FromParam<HMODULE>(NewHandleId())});
}

HMODULE Modules::Program()
{
    static const auto handle = FromParam<HMODULE>(NewHandleId());
    return handle;
}

HMODULE Modules::Load(std::u16string_view name)
{
    const auto library = std::ranges::find_if(
        m_libraries, [&](const Library& entry) { return EqualsIgnoringCase(entry.name, name); });
    if (library == m_libraries.end())
        return nullptr;
    ++library->loads;
    return library->handle;
}

bool Modules::Free(HMODULE handle)
{
    const auto library = std::ranges::find(m_libraries, handle, &Library::handle);
    // A known handle is refused too while its library is not loaded, so the count never drops
    // below 0: after two loads a third Free fails.
    if (library == m_libraries.end() || library->loads == 0)
        return false;
    --library->loads;
    return true;
}

} // namespace platform

using namespace platform;

HMODULE GetModuleHandleW(const WCHAR* name)
{
    return name ? Fail<HMODULE>(ERROR_INVALID_PARAMETER) : Modules::Program();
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
