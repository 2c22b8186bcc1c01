// Reads of one file that the system fails, as they are on a failing disk. SQLite's own unix VFS
// serves them, with its calls for reading replaced for as long as this lasts.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>

struct ReadFailure {
    off_t from = 0; // a read that reaches past it fails
    bool once = false;
    // The salvage reads through a descriptor of its own, opened only for reading, so the check
    // that finds the damage before it sees no failure.
    bool onlyWhereOpenedForReading = false;
    // Where it is given, such a read does not fail but takes this long, as on a disk that is dying.
    std::chrono::milliseconds slowBy{0};
};

class FailingReads {
public:
    FailingReads(const std::filesystem::path& file, ReadFailure failure);
    ~FailingReads();
    FailingReads(const FailingReads&) = delete;
    FailingReads& operator=(const FailingReads&) = delete;

    int Failed() const;
};
