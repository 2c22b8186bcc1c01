// The registry's file. It is opened at its first use, and replaced by a fresh one whenever it turns
// out to be damaged. Any other failure is thrown as a DatabaseError.
#pragma once

#include "platform/registry/database.h"

#include <map>
#include <optional>
#include <string>

namespace platform {

// Paths and names are UTF-8 in upper case, and each part of a path ends with the separator. So a
// key lies below another exactly when its path starts with the other's.
constexpr char kKeySeparator = '\\';

struct RegistryValue {
    DWORD type = 0;
    std::vector<BYTE> data;
};

using RegistryValues = std::map<std::string, RegistryValue>;

class RegistryStore {
public:
    explicit RegistryStore(std::filesystem::path file) : m_file(std::move(file)) {}

    bool HasKey(const std::string& path);
    std::optional<RegistryValue> Read(const std::string& path, const std::string& name);

    // Makes the key and its parents where they are missing and sets the values, as one transaction.
    void Write(const std::string& path, const std::string& keyClass, const RegistryValues& values);
    void DeleteTree(const std::string& path);

private:
    template <class Operation>
    auto Run(Operation operation);
    template <class Operation>
    auto Attempt(Operation operation);

    void Open();
    bool SetAside() const;

    std::filesystem::path m_file;
    std::optional<Database> m_database;
};

} // namespace platform
