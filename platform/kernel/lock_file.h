// One lock that keeps one instance to a data folder, and the count of the times that its holder has
// come forward when asked to. A lock covers the whole file and is the process's own: it goes when
// the process ends however it ends, and a forked child does not inherit it.
#pragma once

#include "platform/kernel/descriptor.h"

#include <fcntl.h>
#include <sys/types.h>

#include <cstdint>
#include <optional>

namespace platform {

class LockFile {
public:
    // A file opened only for reading is locked only so, which others that read may share, and its
    // count is only looked at.
    LockFile(Descriptor file, bool writable) : m_file(std::move(file)), m_writable(writable) {}

    // `LetGo` where another process held it as it was tried but none does as it is looked at: it
    // was let go of in between, or is held where this process cannot see it. `HeldForReading`
    // where another holds it only for reading, which keeps any instance from taking it.
    enum class Outcome { Taken, Held, HeldForReading, LetGo, Unavailable };
    Outcome TryLock();

    // Gives 0 where no other process holds the lock, or where its holder is out of this process's
    // sight, as in another process namespace.
    pid_t Holder() const;

    // How many times the holder of the lock has come forward when asked to. Where the count cannot
    // be read, or the file has no room for it, as where the disk was full when the lock was taken,
    // none.
    std::optional<std::uint64_t> Answers() const;
    // Counts one more time, in the file's first eight bytes. Gives 0, or why it could not count.
    int CountAnswer();
    bool CanCount() const { return m_writable; }

private:
    struct flock Query() const;
    void MakeRoomToCount() const;

    Descriptor m_file;
    bool m_writable;
};

} // namespace platform
