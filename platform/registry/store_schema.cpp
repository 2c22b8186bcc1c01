#include "platform/registry/store_schema.h"

#include "platform/registry/database.h"

namespace platform {
namespace {

// SQLite ignores foreign_keys inside a transaction, so it stands before BEGIN. Without it,
// deleting a key would leave its values behind.
constexpr const char* kSetUp[] = {
    "PRAGMA secure_delete = ON",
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

} // namespace

void SetUp(Database& database)
{
    for (const char* sql : kSetUp)
        database.Execute(sql);
}

} // namespace platform
