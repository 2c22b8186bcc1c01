// The registry's file. It is opened at its first use, and replaced by a fresh one whenever it turns
// out to be damaged, which keeps all that can still be read of it. Once the system fails a read of
// it, or another holds it through a read, it is only read, as it is, until the end; anything but a
// file that can be read is not used at all. Any other failure is thrown as a DatabaseError.
#pragma once

#include "platform/registry/database.h"

#include <map>
#include <optional>
#include <string>

namespace platform {

// Paths and names are UTF-8, stored as they were first written and compared by their Folded form.
// Each part of a path ends with the separator, so a key lies below another exactly when its folded
// path starts with the other's.
constexpr char kKeySeparator = '\\';

// The keys from the top down to the one at the path.
std::vector<std::string_view> KeysDownTo(std::string_view path);

struct RegistryValue {
    DWORD type = 0;
    std::vector<BYTE> data;
};

struct NamedValue {
    std::string name;
    RegistryValue value;
};

// By folded name.
using RegistryValues = std::map<std::string, NamedValue>;

struct Salvage;

class RegistryStore {
public:
    explicit RegistryStore(const std::filesystem::path& file) : m_home(file), m_file(file) {}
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
    enum class State { Usual, OnlyReading, Unused };
    enum class Intent { Read, Write };

    template <class Operation>
    auto Run(Operation operation, Intent intent = Intent::Read);
    template <class Operation>
    auto Attempt(Operation operation);
    template <class Operation>
    void Change(Operation operation);

    void Open();
    bool CanTryAgainAfter(const DatabaseError& error, Intent intent);
    bool KeepOnlyReading(const DatabaseError& failedRead);
    std::string WhyNothingCanBeWritten(const DatabaseError& error) const;
    bool ReplaceDamaged();
    bool WriteFresh(const std::filesystem::path& file, const Salvage& salvage,
                    std::filesystem::perms mode, bool beside);
    std::optional<std::filesystem::path> PutInPlace(const std::filesystem::path& damaged,
                                                    const std::filesystem::path& fresh);
    void SayOnceThatNothingIsKept(const std::string& because);
    static void SayOnce(bool& said, const std::string& line);

    const std::filesystem::path m_home; // in the data folder
    std::filesystem::path m_file;       // in use
    std::optional<Database> m_database;
    State m_state = State::Usual;
    bool m_cannotReplace = false;
    bool m_replaced = false;          // a damaged file, in this session
    bool m_freshLackedMemory = false; // to be written
    bool m_saidNothingIsKept = false;
    bool m_saidAWriteIsLost = false;
    bool m_saidAWriteWasTriedAgain = false;
};

} // namespace platform
