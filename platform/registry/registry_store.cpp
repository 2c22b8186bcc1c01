#include "platform/registry/registry_store.h"

#include <cstdio>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSetUp[] = {
    "PRAGMA foreign_keys = ON",
    "BEGIN",
    R"(CREATE TABLE IF NOT EXISTS keys (
           path TEXT PRIMARY KEY,
           class TEXT NOT NULL
       ) WITHOUT ROWID)",
    R"(CREATE TABLE IF NOT EXISTS key_values (
           path TEXT NOT NULL REFERENCES keys ON DELETE CASCADE,
           name TEXT NOT NULL,
           type INTEGER NOT NULL,
           data BLOB NOT NULL,
           PRIMARY KEY (path, name)
       ))",
    "COMMIT",
};

std::vector<std::string_view> KeysDownTo(std::string_view path)
{
    std::vector<std::string_view> keys;
    for (std::size_t length = 1; length <= path.size(); ++length) {
        if (path[length - 1] == kKeySeparator)
            keys.push_back(path.substr(0, length));
    }
    return keys;
}

fs::path JournalOf(fs::path file)
{
    return file += "-journal";
}

fs::path UnusedNameBeside(const fs::path& file)
{
    std::error_code ignored;
    for (int number = 1;; ++number) {
        const fs::path name = file.string() + ".damaged-" + std::to_string(number);
        if (!fs::exists(name, ignored) && !fs::exists(JournalOf(name), ignored))
            return name;
    }
}

} // namespace

template <class Operation>
auto RegistryStore::Run(Operation operation)
{
    try {
        return Attempt(operation);
    } catch (const DatabaseError& error) {
        if (!error.MeansDamage() || !SetAside())
            throw;
    }
    return Attempt(operation);
}

// A failure closes the file, which rolls back what was begun and lets the next call start anew.
template <class Operation>
auto RegistryStore::Attempt(Operation operation)
{
    try {
        if (!m_database)
            Open();
        return operation(*m_database);
    } catch (...) {
        m_database.reset();
        throw;
    }
}

bool RegistryStore::HasKey(const std::string& path)
{
    return Run([&](Database& database) {
        return database.Query("SELECT 1 FROM keys WHERE path = ?", {path}).NextRow();
    });
}

std::optional<RegistryValue> RegistryStore::Read(const std::string& path, const std::string& name)
{
    return Run([&](Database& database) -> std::optional<RegistryValue> {
        Statement row = database.Query(
            "SELECT type, data FROM key_values WHERE path = ? AND name = ?", {path, name});
        if (!row.NextRow())
            return std::nullopt;
        return RegistryValue{row.Number(0), row.Bytes(1)};
    });
}

void RegistryStore::Write(const std::string& path, const std::string& keyClass,
                          const RegistryValues& values)
{
    Run([&](Database& database) {
        database.Execute("BEGIN IMMEDIATE");
        for (const std::string_view key : KeysDownTo(path))
            database.Execute("INSERT OR IGNORE INTO keys VALUES (?, ?)", {key, keyClass});
        for (const auto& [name, value] : values) {
            database.Execute("INSERT OR REPLACE INTO key_values VALUES (?, ?, ?, ?)",
                             {path, name, value.type, value.data});
        }
        database.Execute("COMMIT");
    });
}

void RegistryStore::DeleteTree(const std::string& path)
{
    Run([&](Database& database) {
        database.Execute("DELETE FROM keys WHERE instr(path, ?) = 1", {path});
    });
}

void RegistryStore::Open()
{
    std::error_code ignored;
    fs::create_directories(m_file.parent_path(), ignored);
    m_database.emplace(m_file);
    m_database->CheckIntegrity();
    for (const char* sql : kSetUp)
        m_database->Execute(sql);
}

bool RegistryStore::SetAside() const
{
    const fs::path aside = UnusedNameBeside(m_file);
    std::error_code error;
    fs::rename(m_file, aside, error);
    if (error)
        return false;

    fs::rename(JournalOf(m_file), JournalOf(aside), error); // there seldom is one
    std::fprintf(stderr, "The stored settings and games were damaged and have been moved to %s\n",
                 aside.c_str());
    return true;
}

} // namespace platform
