// The values that the store keeps under a key.
#pragma once

#include "platform/types.h"

#include <map>
#include <string>
#include <vector>

namespace platform {

struct RegistryValue {
    DWORD type = 0;
    std::vector<BYTE> data;
};

struct NamedValue {
    std::string name; // as first written
    RegistryValue value;
};

// By folded name.
using RegistryValues = std::map<std::string, NamedValue>;

} // namespace platform
