// Writes, syncs or deletions of one file that the system fails, as they are on a failing or full
// disk. SQLite's own unix VFS writes and deletes through calls that it lets be replaced, for as
// long as this lasts; it syncs with fdatasync, which it does not let be replaced, so this program's
// fdatasync stands in for the C library's.
#pragma once

#include <sys/types.h>

#include <cerrno>
#include <filesystem>

struct WriteFailure {
    enum class Call { Write, Sync, Delete };
    Call call = Call::Write;
    off_t from = 0; // a write that reaches past it fails
    bool once = false;
    int error = EIO;
};

class FailingWrites {
public:
    // The file need not be there yet, as a journal is not between transactions.
    FailingWrites(const std::filesystem::path& file, WriteFailure failure);
    ~FailingWrites();
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

    int Failed() const;
};
