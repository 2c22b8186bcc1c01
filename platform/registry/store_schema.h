// The tables of a registry file, and the statements that fill them.
#pragma once

namespace platform {

class Database;

inline constexpr const char* kAddKey = "INSERT OR IGNORE INTO keys VALUES (?, ?)";
inline constexpr const char* kSetValue = "INSERT OR REPLACE INTO key_values VALUES (?, ?, ?, ?)";

// Makes the tables where they are missing. Freed pages are zeroed whatever SQLite's build, so that
// no older copy of a value is left where a salvage could take it for a live one.
void SetUp(Database& database);

} // namespace platform
