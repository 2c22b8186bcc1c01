// The list of the pictures: where each lies on its sheet and which resource it becomes.
// resources/art/manifest.toml describes the format.
#pragma once

#include "tools/pictures/image.h"

#include <filesystem>
#include <string>

namespace pictures {

struct Cell {
    POINT origin;
    SIZE size;
};

struct Picture {
    std::string id; // an expression in the names of resources/resource.h
    Cell cell;
};

struct Sheet {
    std::filesystem::path source;
    Backdrop backdrop;
    std::vector<Picture> pictures;
};

struct Icon {
    std::string id;
    std::filesystem::path source;
    std::vector<Cell> images;
};

struct Manifest {
    std::vector<Sheet> sheets;
    Icon icon;
};

// With the pictures of one set only, "high" or "low".
Manifest ReadManifest(const std::filesystem::path& path, std::string_view set);

} // namespace pictures
