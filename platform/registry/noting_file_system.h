// A file system of one connection's own, over SQLite's default one, that notes the first call on
// the connection's files that the system fails, with its error and its file: SQLite reports a read
// that the system failed as damage, and keeps the system's error of other calls only at times. It
// refuses to open what is not a regular file where one is to be.
#pragma once

#include "platform/registry/failure.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace platform {

struct NotedFileSystem;

class NotingFileSystem {
public:
    NotingFileSystem();
    ~NotingFileSystem();
    NotingFileSystem(const NotingFileSystem&) = delete;
    NotingFileSystem& operator=(const NotingFileSystem&) = delete;

    // For opening the connection; it is this file system's until it ends.
    const char* Name() const { return m_name.c_str(); }

    // The first call that failed since the last time this was asked, a failed read before any
    // other, since what SQLite made of it is the surest sign of the system's failure.
    std::optional<FailedCall> TakeNoted();
    void Note(FailedCall failed);

private:
    std::string m_name;
    std::unique_ptr<NotedFileSystem> m_fileSystem;
    std::optional<FailedCall> m_failedRead;
    std::optional<FailedCall> m_failedCall;
};

} // namespace platform
