// The rows of the values' table that a registry file's pages still hold, read in the file's own
// format, for where SQLite cannot reach them.
#pragma once

#include "platform/types.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct PageRow {
    std::int64_t rowId;
    std::string path;
    std::string name;
    std::int64_t type;
    std::vector<BYTE> data;
    // That an interior page of a table names, as one in the tree would be.
    bool onNamedLeaf;
};

// Each record of a value's shape (two texts, an integer, bytes) that a leaf of a table holds, in
// the order of the pages, but for the leaves that the free list names as far as it can be read.
// Page sizes are tried where the header's is not one. It only reads, until the deadline at most,
// with work and memory within a few times the file's size, keeps no more than the file can hold
// of distinct rows, and throws only a read that the system fails, and a lack of memory.
std::vector<PageRow> RowsOnLeafPages(const std::filesystem::path& file,
                                     std::chrono::steady_clock::time_point deadline);

} // namespace platform
