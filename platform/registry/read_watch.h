// A file system of one connection's own, over SQLite's default one, that notes each read that the
// system fails. SQLite reports most of those as damage, and a sound file on a failing disk is not
// to be taken for a damaged one. It notes the system's error for a failed write, sync or truncation
// too, which SQLite does not always keep until it reports the failure.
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
    // The system's error for the first write, sync or truncation that failed since the last time
    // this was asked; 0 for none.
    int TakeFailedWrite() { return std::exchange(m_failedWrite, 0); }
    void NoteFailedWrite(int error);

private:
    std::string m_name;
    std::unique_ptr<WatchedFileSystem> m_fileSystem;
    std::optional<std::error_code> m_failedRead;
    int m_failedWrite = 0;
};

} // namespace platform
