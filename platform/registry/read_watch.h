// A file system of one connection's own, over SQLite's default one, that notes each read that the
// system fails. SQLite reports most of those as damage, and a sound file on a failing disk is not
// to be taken for a damaged one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace platform {

struct WatchedFileSystem;

class ReadWatch {
public:
    ReadWatch();
    ~ReadWatch();
    ReadWatch(const ReadWatch&) = delete;
    ReadWatch& operator=(const ReadWatch&) = delete;

    // For opening the connection; it is the watch's until the watch ends.
    const char* FileSystem() const { return m_name.c_str(); }

    // The first read that failed since the last time this was asked.
    std::optional<std::error_code> TakeFailedRead() { return std::exchange(m_failedRead, {}); }
    void NoteFailedRead(std::error_code error);

private:
    std::string m_name;
    std::unique_ptr<WatchedFileSystem> m_fileSystem;
    std::optional<std::error_code> m_failedRead;
};

} // namespace platform
