// What can still be read of a damaged registry file.
#pragma once

#include "platform/registry/values.h"

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct SalvagedKey {
    std::string path;
    std::string keyClass;
};

struct SalvagedValue {
    std::string path; // as its key is spelt
    NamedValue named;
};

// Parents come before their keys, and each value's key is among the keys.
struct Salvage {
    std::vector<SalvagedKey> keys;
    std::vector<SalvagedValue> values;
    // Memory ran out before every way to the rows was taken, so the file may hold more.
    bool whole = true;
};

// Takes every row that can be read, past the damaged parts of the file, and where SQLite cannot
// reach them, from the leaves of the file's pages; a row that does not hold what the registry
// writes is left out, and a file that cannot be read at all gives nothing. It throws only a read
// that the system fails, since what it gave would then fall short of the file, and a failure to
// allocate even what was read before memory ran out.
Salvage SalvageFrom(const std::filesystem::path& file);

} // namespace platform
