// The registry's file. It is opened at its first use, and replaced by a fresh one whenever it turns
// out to be damaged, which keeps all that can still be read of it. What each failure comes to is
// decided in store_decisions.h and said through StoreLines; a failure that is not overcome is
// thrown as a StoreError.
#pragma once

#include "platform/registry/database.h"
#include "platform/registry/key_paths.h"
#include "platform/registry/store_decisions.h"
#include "platform/registry/store_lines.h"
#include "platform/registry/values.h"

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct Salvage;

class RegistryStore {
public:
    explicit RegistryStore(const std::filesystem::path& file);
    ~RegistryStore();
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    bool HasKey(const std::string& path);
    std::optional<RegistryValue> Read(const std::string& path, const std::string& name);

    // Makes the key and its parents where they are missing and sets the values, as one transaction.
    // Keys and values that exist keep their names as they are.
    void Write(const std::string& path, const std::string& keyClass, const RegistryValues& values);
    void DeleteTree(const std::string& path);

private:
    template <class Operation>
    auto Run(Operation operation, Intent intent);
    template <class Operation>
    auto Attempt(Operation operation, Intent intent);
    template <class Operation>
    void Change(Operation operation);

    // Gives whether the operation is to be tried again.
    bool CarryOut(const StoreError& error, Intent intent, bool triesAreLeft,
                  bool salvaging = false);
    void Say(Saying saying, const StoreError& error);
    bool TakeWhatTookThePlace(Intent intent);
    void Open();
    void LookAtTheFile() const;
    bool ReplaceDamaged();
    bool PutFreshInPlace(const std::filesystem::path& damaged, const Salvage& salvage,
                         std::filesystem::perms mode, std::optional<StoreError>& failed);
    bool LeaveForTheNextStart(const StoreError& error);
    bool ServeFromTemporaryCopy(const Salvage& salvage, std::filesystem::perms mode);

    const std::filesystem::path m_home; // in the data folder
    std::filesystem::path m_file;       // in use
    std::optional<Database> m_database;
    Use m_use = Use::Usual;
    bool m_cannotReplace = false;
    bool m_replaced = false; // a damaged file, in this session
    bool m_heldOff = false;  // by another process, since the last operation that went through
    StoreLines m_lines;
};

} // namespace platform
