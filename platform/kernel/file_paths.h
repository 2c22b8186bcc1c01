// Where the device's paths lie on the host: in the folder "files" of the data folder.
#pragma once

#include "platform/types.h"

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct FileLocation {
    std::filesystem::path folder; // exists
    std::u16string name;          // need not, and may hold wildcards
};

// These give nothing, with the last error set, for a path that is ill-formed, lacks one of its
// folders, or leads to the root or out of it.
std::optional<FileLocation> LocateFile(const WCHAR* path);
std::optional<std::filesystem::path> HostPathOf(const WCHAR* path);

// The first entry of the folder that the name matches. Symbolic links are not the device's to see.
std::optional<std::filesystem::path> FindEntry(const FileLocation& location);

// The device's code for the errno of a failed call of the host.
DWORD LastHostError();

} // namespace platform
