#include "platform/kernel/lock_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace platform {
namespace {

constexpr struct flock kWholeFile = {.l_type = F_WRLCK, .l_whence = SEEK_SET};

struct Transfer {
    ssize_t bytes;
    int error;
};

Transfer ReadCount(const Descriptor& file, std::uint64_t& count)
{
    for (;;) {
        if (const ssize_t read = pread(file.Get(), &count, sizeof count, 0); read >= 0)
            return {read, 0};
        if (errno != EINTR)
            return {-1, errno};
    }
}

Transfer WriteCount(const Descriptor& file, std::uint64_t count)
{
    for (;;) {
        if (const ssize_t written = pwrite(file.Get(), &count, sizeof count, 0); written >= 0)
            return {written, 0};
        if (errno != EINTR)
            return {-1, errno};
    }
}

} // namespace

// A file that cannot be locked here, as on a network folder without locks, is no lock at all.
LockFile::Outcome LockFile::TryLock()
{
    struct flock whole = kWholeFile;
    if (!m_writable)
        whole.l_type = F_RDLCK;
    while (fcntl(m_file.Get(), F_SETLK, &whole) != 0) {
        switch (errno) {
        case EINTR:
            continue;
        case ENOLCK:
        case EINVAL:
        case EOPNOTSUPP:
        case ENOSYS:
            return Outcome::Unavailable;
        }
        const short held = Query().l_type;
        if (held == F_WRLCK)
            return Outcome::Held;
        // Only a writer keeps out one that reads, so a reader found by one is one that came after.
        return held == F_RDLCK && m_writable ? Outcome::HeldForReading : Outcome::LetGo;
    }
    MakeRoomToCount();
    return Outcome::Taken;
}

pid_t LockFile::Holder() const
{
    const struct flock holder = Query();
    return holder.l_type == F_UNLCK ? 0 : std::max<pid_t>(holder.l_pid, 0);
}

// As held by another process; a failed query finds nothing.
struct flock LockFile::Query() const
{
    struct flock holder = kWholeFile;
    if (fcntl(m_file.Get(), F_GETLK, &holder) != 0)
        holder.l_type = F_UNLCK;
    return holder;
}

std::optional<std::uint64_t> LockFile::Answers() const
{
    std::uint64_t count = 0;
    if (ReadCount(m_file, count).bytes != sizeof count)
        return std::nullopt;
    return count;
}

// With the lock, so that counting an answer later never needs room on a disk that has filled
// since. Where there is no room now, counting fails then, and the holder says so.
void LockFile::MakeRoomToCount() const
{
    struct stat status {};
    if (!m_writable || fstat(m_file.Get(), &status) != 0 ||
        status.st_size >= static_cast<off_t>(sizeof(std::uint64_t)))
        return;
    WriteCount(m_file, 0);
}

// A file only looked at is left as it is.
int LockFile::CountAnswer()
{
    if (!m_writable)
        return 0;
    std::uint64_t count = 0;
    const Transfer read = ReadCount(m_file, count);
    if (read.bytes < 0)
        return read.error;
    const Transfer written = WriteCount(m_file, read.bytes == sizeof count ? count + 1 : 1);
    if (written.bytes < 0)
        return written.error;
    return written.bytes == sizeof count ? 0 : ENOSPC;
}

} // namespace platform
