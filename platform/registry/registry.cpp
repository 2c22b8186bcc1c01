/*
 * Serves the registry calls of the Windows API from a table of open handles and a store on disk.
 * Each exported function checks its pointers inside Registry::Call, which holds one lock for the
 * whole operation and turns a thrown error into the code that is returned. Handles lead to paths
 * in which each part ends in a separator, and comparisons use the folded form of these. Set only
 * gathers values in the handle's entry, and Close writes them, so a value reaches the disk only
 * once its handle is closed.
 */
#include "platform/registry/registry.h"

#include "platform/kernel/halt.h"
#include "platform/kernel/handle_table.h"
#include "platform/kernel/text.h"

#include <algorithm>

namespace platform {
namespace {

// Thrown by Require from any depth of a lookup and caught in Call, so the methods in between need
// no error returns.
struct RegistryError {
    LONG code;
};

void Require(bool condition, LONG error)
{
    if (!condition)
        throw RegistryError{error};
}

} // namespace

Registry::Registry(const std::filesystem::path& dataFolder) : m_store(dataFolder / "registry.db") {}

template <class Operation>
LONG Registry::Call(Operation operation)
{
    Registry& registry = Current();
    const PlatformLock lock(registry.m_mutex);
    try {
        operation(registry);
        return ERROR_SUCCESS;
    } catch (const RegistryError& error) {
        return error.code;
    } catch (const StoreError&) {
        return ERROR_REGISTRY_IO_FAILED;
    }
}

Registry::Created Registry::Create(HKEY parent, std::u16string_view subKey,
                                   std::u16string_view keyClass)
{
    const std::string path = PathOf(parent, subKey);
    // Asked before Add, because HasKey also looks through the open keys and would find the new
    // entry itself.
    const bool isNew = !HasKey(path);
    return {Add(path, ToUtf8(keyClass), isNew), isNew};
}

HKEY Registry::Open(HKEY parent, std::u16string_view subKey)
{
    return Add(PathOfExisting(parent, subKey));
}

void Registry::Close(HKEY handle)
{
    // The entry leaves the table before the store is written, so the handle is gone even where the
    // write fails, and its gathered values go with it.
    const auto node = m_openKeys.extract(handle);
    Require(!node.empty(), ERROR_INVALID_HANDLE);
    const OpenKey& key = node.mapped();
    // A new key is written even without values, since that is what makes it exist in the store; an
    // existing one only where something was set.
    if (!key.deleted && (key.isNew || !key.written.empty()))
        m_store.Write(key.path, key.keyClass, key.written);
}

void Registry::Delete(HKEY parent, std::u16string_view subKey)
{
    const std::string path = PathOfExisting(parent, subKey);
    // The store goes first: if it throws, no open key has been marked as deleted.
    m_store.DeleteTree(path);
    const std::string folded = Folded(path);
    // Marked entries stay in the table, so that Find answers ERROR_KEY_DELETED for them and Close
    // can still remove them, without writing.
    for (auto& [handle, key] : m_openKeys)
        key.deleted |= LiesBelow(key.folded, folded);
}

RegistryValue Registry::Query(HKEY handle, std::u16string_view name)
{
    const OpenKey& key = Find(handle);
    const std::string written = ToUtf8(name);
    // Values set through this handle hide the stored ones; those waiting on another handle are not
    // seen here.
    if (const auto found = key.written.find(Folded(written)); found != key.written.end())
        return found->second.value;

    std::optional<RegistryValue> stored = m_store.Read(key.path, written);
    Require(stored.has_value(), ERROR_FILE_NOT_FOUND);
    return std::move(*stored);
}

void Registry::Set(HKEY handle, std::u16string_view name, RegistryValue value)
{
    std::string written = ToUtf8(name);
    std::string folded = Folded(written);
    // The first spelling stays, as it does for stored values.
    Find(handle).written.try_emplace(std::move(folded), std::move(written)).first->second.value =
        std::move(value);
}

HKEY Registry::Add(const std::string& path, std::string keyClass, bool isNew)
{
    OpenKey key{
        .path = path, .folded = Folded(path), .keyClass = std::move(keyClass), .isNew = isNew};
    return m_openKeys.emplace(FromParam<HKEY>(NewHandleId()), std::move(key)).first->first;
}

Registry::OpenKey& Registry::Find(HKEY handle)
{
    const auto found = m_openKeys.find(handle);
    Require(found != m_openKeys.end(), ERROR_INVALID_HANDLE);
    Require(!found->second.deleted, ERROR_KEY_DELETED);
    return found->second;
}

std::string Registry::PathOf(HKEY parent, std::u16string_view subKey)
{
    std::string path = parent == HKEY_CURRENT_USER ? "" : Find(parent).path;
    // Leading and doubled separators are dropped and one is added at the end. With S as the
    // separator, SaSSb under the root gives aSbS, and an empty sub key gives the parent's own
    // path.
    for (const char character : ToUtf8(subKey) + kKeySeparator) {
        const bool atStartOfPart = path.empty() || path.back() == kKeySeparator;
        if (character != kKeySeparator || !atStartOfPart)
            path += character;
    }
    Require(!path.empty(), ERROR_INVALID_PARAMETER);
    return path;
}

std::string Registry::PathOfExisting(HKEY parent, std::u16string_view subKey)
{
    std::string path = PathOf(parent, subKey);
    Require(HasKey(path), ERROR_FILE_NOT_FOUND);
    return path;
}

// A new key reaches the store only when it is closed.
bool Registry::HasKey(const std::string& path)
{
    const std::string folded = Folded(path);
    // A key that is open below the path counts too, so the parents of a new key exist before it is
    // closed.
    return m_store.HasKey(path) || std::ranges::any_of(m_openKeys, [&](const auto& entry) {
               return !entry.second.deleted && LiesBelow(entry.second.folded, folded);
           });
}

} // namespace platform

using namespace platform;

LONG RegCreateKeyExW(HKEY parent, const WCHAR* subKey, DWORD, const WCHAR* keyClass, DWORD options,
                     DWORD, const void*, HKEY* key, DWORD* disposition)
{
    return Registry::Call([&](Registry& registry) {
        Require(key && options == REG_OPTION_NON_VOLATILE, ERROR_INVALID_PARAMETER);
        *key = nullptr;
        const auto created = registry.Create(parent, TextOrEmpty(subKey), TextOrEmpty(keyClass));
        *key = created.key;
        if (disposition)
            *disposition = created.isNew ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    });
}

LONG RegOpenKeyExW(HKEY parent, const WCHAR* subKey, DWORD, DWORD, HKEY* key)
{
    return Registry::Call([&](Registry& registry) {
        Require(key, ERROR_INVALID_PARAMETER);
        *key = nullptr;
        *key = registry.Open(parent, TextOrEmpty(subKey));
    });
}

LONG RegCloseKey(HKEY key)
{
    return Registry::Call([&](Registry& registry) { registry.Close(key); });
}

LONG RegDeleteKeyW(HKEY parent, const WCHAR* subKey)
{
    return Registry::Call([&](Registry& registry) {
        // Null is refused, but an empty text passes and names the parent itself.
        Require(subKey, ERROR_INVALID_PARAMETER);
        registry.Delete(parent, subKey);
    });
}

LONG RegQueryValueExW(HKEY key, const WCHAR* name, DWORD*, DWORD* type, void* data, DWORD* size)
{
    return Registry::Call([&](Registry& registry) {
        Require(size || !data, ERROR_INVALID_PARAMETER);
        const RegistryValue value = registry.Query(key, TextOrEmpty(name));
        // Taken before the size is overwritten below. For a value of 8 bytes and room for 4, the
        // caller gets 4 bytes, a size of 8 and ERROR_MORE_DATA.
        const std::size_t room = data ? *size : 0;
        if (data)
            std::copy_n(value.data.begin(), std::min(room, value.data.size()),
                        static_cast<BYTE*>(data));
        if (type)
            *type = value.type;
        if (size)
            *size = static_cast<DWORD>(value.data.size());
        // Comes last, so that type and size are already filled in when it fails. Without a buffer,
        // asking for the size alone succeeds.
        Require(!data || value.data.size() <= room, ERROR_MORE_DATA);
    });
}

LONG RegSetValueExW(HKEY key, const WCHAR* name, DWORD, DWORD type, const void* data, DWORD size)
{
    return Registry::Call([&](Registry& registry) {
        Require(data || size == 0, ERROR_INVALID_PARAMETER);
        const auto* bytes = static_cast<const BYTE*>(data);
        registry.Set(key, TextOrEmpty(name), {type, {bytes, bytes + size}});
    });
}
