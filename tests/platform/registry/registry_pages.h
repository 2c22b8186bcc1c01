// Registry files like the program's, and the pages of them that hold the values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <ios>
#include <optional>
#include <string>
#include <vector>

constexpr std::streamoff kPageSize = 4096;

struct StoredValue {
    std::u16string path;
    std::u16string name;
    std::string data;
};

// About what the program keeps: preferences, a saved game in each slot, best times and statistics.
std::vector<StoredValue> ProgramLikeValues();

// The value as the registry gives it now, where it is there.
std::optional<std::string> Get(const StoredValue& value);

void Scribble(std::string& file, std::size_t from, std::size_t length, unsigned seed);
std::size_t PageStart(std::size_t page);
// In the order of the pages, which after a vacuum is that of their rows. Page 1 is the schema's.
std::vector<std::size_t> LeavesOfValues(const std::string& file);
// The leaf of the values' table that holds the most of them.
std::size_t FullestLeafOfValues(const std::string& file);
// The cell's offset in the file. Cells are in the order of their rows.
std::size_t CellOf(const std::string& file, std::size_t page, int cell);
std::int64_t RootPageOf(const std::filesystem::path& file, const char* table);
