// The files that keep one instance to a data folder. A lock covers the whole file and is the
// process's own: it goes when the process ends however it ends, and a forked child does not
// inherit it.
#pragma once

#include "platform/kernel/descriptor.h"

#include <fcntl.h>
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class LockFile {
public:
    // The file in the data folder: one lock for everyone who can write the folder, whatever
    // namespace they are in, and for nobody else. None where this user may not write the folder. A
    // file there that this user may not write, or that a read-only mount keeps from being written,
    // is opened only for reading, and locked only so. The user's own file is given back the mode
    // that it was made with. Where what is there cannot be locked for writing, or through a
    // read-only mount for reading, `unfit` names it, what it is and whose.
    static std::optional<LockFile> InFolder(const std::filesystem::path& folder,
                                            std::string& unfit);
    // A file in each folder of this user's alone, named after the data folder's device and node,
    // so that it is one lock for every path to the folder, even one by which it cannot be written.
    // None where no such folder can be had.
    static std::vector<LockFile> ForFolder(const std::filesystem::path& folder);

    // Read where another process holds it only for reading, which keeps any instance from taking
    // it. A file opened only for reading is taken for reading, which others that read may share.
    enum class Outcome { Taken, Held, Read, Unavailable };
    Outcome TryLock();

    // How many times the holder of the lock has come forward when asked to. Where the count cannot
    // be read, or the file has no room for it, as where the disk was full when the lock was taken,
    // none.
    std::optional<std::uint64_t> Answers() const;
    // Counts one more time, in the file's first eight bytes; a file only looked at is left as it
    // is. Gives 0, or why it could not count.
    int CountAnswer();
    bool CanCount() const { return m_writable; }

    // Gives 0 where no other process holds the lock, or where its holder is out of this process's
    // sight, as in another process namespace.
    pid_t Holder() const;

private:
    struct flock Query() const;
    void MakeRoomToCount() const;

    LockFile(Descriptor file, bool writable) : m_file(std::move(file)), m_writable(writable) {}

    Descriptor m_file;
    bool m_writable;
};

} // namespace platform
