// The open keys of the registry. Each gathers what is written through it and hands that to the
// store when it is closed, so keys that are open together commit independently.
#pragma once

#include "platform/kernel/service.h"
#include "platform/registry.h"
#include "platform/registry/registry_store.h"

#include <mutex>

namespace platform {

class Registry : public Service<Registry> {
public:
    explicit Registry(const std::filesystem::path& dataFolder);

    // Runs the operation under the registry's lock, and gives the error code that it ends with.
    template <class Operation>
    static LONG Call(Operation operation);

    struct Created {
        HKEY key;
        bool isNew;
    };

    Created Create(HKEY parent, std::u16string_view subKey, std::u16string_view keyClass);
    HKEY Open(HKEY parent, std::u16string_view subKey);
    void Close(HKEY handle);
    void Delete(HKEY parent, std::u16string_view subKey);

    RegistryValue Query(HKEY handle, std::u16string_view name);
    void Set(HKEY handle, std::u16string_view name, RegistryValue value);

private:
    struct OpenKey {
        std::string path;   // as written
        std::string folded; // of the path
        std::string keyClass;
        bool isNew = false;
        bool deleted = false;
        RegistryValues written;
    };

    HKEY Add(const std::string& path, std::string keyClass = {}, bool isNew = false);
    OpenKey& Find(HKEY handle);
    std::string PathOf(HKEY parent, std::u16string_view subKey);
    std::string PathOfExisting(HKEY parent, std::u16string_view subKey);
    bool HasKey(const std::string& path);

    std::mutex m_mutex;
    RegistryStore m_store;
    std::map<HKEY, OpenKey> m_openKeys;
};

} // namespace platform
