/*
 * Turns short key names into paths under HKEY_CURRENT_USER and owns the handle that comes back. A
 * failed open leaves a null handle instead of an error, so callers can read and write without
 * asking first. Both ways of reading end in ReadExactly, which insists on the exact size.
 */
#include "appstate/registry_key.h"

#include "appstate/app_state.h"
#include "resources/resource.h"
#include "utility/str.h"

#include <utility>

namespace {

constexpr const WCHAR* kVendorPath = u"SOFTWARE\\Tolvex Software\\Brisquen\\";
constexpr const WCHAR* kKeyClass = u"appData";

} // namespace

std::u16string RegistryPath(std::u16string_view name)
{
    CStr title;
    title.LoadString(g_hInst, IDS_APP_TITLE);
    return std::u16string(kVendorPath).append(title.GetString()).append(u"\\").append(name);
}

RegistryKey RegistryKey::Open(std::u16string_view name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, RegistryPath(name).c_str(), 0, 0, &key) != ERROR_SUCCESS)
        return {nullptr, false};
    return {key, true};
}

RegistryKey RegistryKey::OpenOrCreate(std::u16string_view name)
{
    HKEY key = nullptr;
    DWORD disposition = 0;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, RegistryPath(name).c_str(), 0, kKeyClass,
                        REG_OPTION_NON_VOLATILE, 0, nullptr, &key, &disposition) != ERROR_SUCCESS)
        return {nullptr, false};
    // Tells a key that was there before from one made by this call.
    return {key, disposition == REG_OPENED_EXISTING_KEY};
}

void RegistryKey::Delete(std::u16string_view name)
{
    RegDeleteKeyW(HKEY_CURRENT_USER, RegistryPath(name).c_str());
}

RegistryKey::~RegistryKey()
{
    if (m_key)
        RegCloseKey(m_key);
}

bool RegistryKey::Close()
{
    // The member is cleared before the result is known, so the destructor cannot close the handle
    // a second time.
    return RegCloseKey(std::exchange(m_key, nullptr)) == ERROR_SUCCESS;
}

std::optional<std::vector<BYTE>> RegistryKey::ReadBytes(const WCHAR* name) const
{
    DWORD size = 0;
    if (RegQueryValueExW(m_key, name, nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    std::vector<BYTE> bytes(size);
    // Fails if the value changed its size since the query above.
    if (!ReadExactly(name, std::as_writable_bytes(std::span(bytes))))
        return std::nullopt;
    return bytes;
}

bool RegistryKey::ReadExactly(const WCHAR* name, std::span<std::byte> bytes) const
{
    auto size = static_cast<DWORD>(bytes.size());
    const LONG result = RegQueryValueExW(m_key, name, nullptr, nullptr, bytes.data(), &size);
    // A smaller value succeeds but lowers size, and a larger one fails: two stored bytes never
    // pass for a DWORD.
    return result == ERROR_SUCCESS && size == bytes.size();
}

void RegistryKey::WriteBytes(const WCHAR* name, DWORD type, std::span<const std::byte> bytes) const
{
    RegSetValueExW(m_key, name, 0, type, bytes.data(), static_cast<DWORD>(bytes.size()));
}
