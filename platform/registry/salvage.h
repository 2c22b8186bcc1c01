// What can still be read of a damaged registry file.
#pragma once

#include "platform/registry/failure.h"
#include "platform/registry/values.h"

#include <filesystem>
#include <optional>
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
    // What kept a way to the rows from its end, so that the file may hold more: memory that ran
    // out, or the end of the way's time.
    std::optional<Failure> cutShort;

    bool IsWhole() const { return !cutShort; }
};

// Takes every row that can be read, past the damaged parts of the file, and where SQLite cannot
// reach them, from the leaves of the file's pages; a row that does not hold what the registry
// writes is left out, and a file that does not open as a database gives what its leaves hold. Any
// other call that fails, such as an open, a look at the file's size, a lock or a read that the
// system fails, is thrown as its StoreError, since what the salvage gave would fall short of the
// file; and so is a failure to allocate even what was read before memory ran out.
Salvage SalvageFrom(const std::filesystem::path& file);

} // namespace platform
