// Finds the files of the one font family that the device draws with.
#pragma once

#include <optional>
#include <string>

namespace platform {

constexpr const char* kFontFamily = "Liberation Sans";

struct FontFile {
    std::string path;
    int index = 0; // of the face within it
};

struct FontFiles {
    FontFile regular;
    FontFile bold;
};

// Where the family is not installed, the nearest one will do.
std::optional<FontFiles> FindFontFiles();

} // namespace platform
