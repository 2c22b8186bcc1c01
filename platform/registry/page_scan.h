// The rows of the values' table that a registry file's pages still hold, read in the file's own
// format, for where SQLite cannot reach them.
#pragma once

#include "platform/types.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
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

struct LeafRows {
    std::vector<PageRow> rows;
    // The deadline came before every leaf was read.
    bool ranOutOfTime = false;
};

// Reads only, through a descriptor of its own, with work and memory within a few times the file's
// size. It throws a lack of memory as std::bad_alloc, and as a StoreError any other call that
// fails, the opening of the file and the look at its size among them.
class LeafPages {
public:
    // Takes the page size that the pages bear out, whatever the header claims, until the deadline.
    LeafPages(const std::filesystem::path& file, std::chrono::steady_clock::time_point deadline);
    ~LeafPages();
    LeafPages(const LeafPages&) = delete;
    LeafPages& operator=(const LeafPages&) = delete;

    std::uint64_t FileSize() const;
    // That by which SQLite reads the pages.
    bool HeaderPageSizeHolds() const;
    // Each record of a value's shape (two texts, an integer, bytes) that a leaf of a table holds,
    // in the order of the pages, but for the leaves that the free list names. Of distinct rows, it
    // keeps no more than the file can hold. Once, until the deadline.
    LeafRows Rows(std::chrono::steady_clock::time_point deadline);

private:
    struct Scan;
    std::unique_ptr<Scan> m_scan;
    bool m_ranOutOfTime = false;
};

} // namespace platform
