// A file system of one connection's own, over SQLite's default one, that notes each read that the
// system fails. SQLite reports most of those as damage, and a sound file on a failing disk is not
// to be taken for a damaged one. It notes the system's error and the file for any other call that
// fails too, which SQLite does not always keep until it reports the failure. It opens nothing but
// regular files, since SQLite would wait for ever for a FIFO's writer.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace platform {

struct WatchedFileSystem;

// A call other than a read that failed on one of the connection's files.
struct FailedCall {
    enum class Call { Open, Write, Delete };
    Call call = Call::Write; // a write includes a sync and a truncation
    std::string file;
    int error = 0; // the system's; 0 for a file refused as not a regular one
};

// Opens without waiting for a FIFO's other end, as O_NONBLOCK does, but a while for the holder of
// a lease on the file to let go of it, as an open that waits would.
int OpenWithoutBlocking(const char* name, int flags);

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
    // The first call other than a read that failed since the last time this was asked.
    std::optional<FailedCall> TakeFailedCall() { return std::exchange(m_failedCall, {}); }
    void NoteFailedCall(FailedCall failed);

private:
    std::string m_name;
    std::unique_ptr<WatchedFileSystem> m_fileSystem;
    std::optional<std::error_code> m_failedRead;
    std::optional<FailedCall> m_failedCall;
};

} // namespace platform
