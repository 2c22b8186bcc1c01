// Reads of one file that the system fails, as they are on a failing disk. SQLite's own unix VFS
// serves them, with its calls for reading replaced for as long as this lasts.
#pragma once

#include <sys/types.h>

#include <filesystem>

struct ReadFailure {
    off_t from = 0; // a read that reaches past it fails
    bool once = false;
    // The salvage reads through a descriptor of its own, opened only for reading, so the check
    // that finds the damage before it sees no failure.
    bool onlyWhereOpenedForReading = false;
};

class FailingReads {
public:
    FailingReads(const std::filesystem::path& file, ReadFailure failure);
    ~FailingReads();
    FailingReads(const FailingReads&) = delete;
    FailingReads& operator=(const FailingReads&) = delete;

    int Failed() const;
};
