#include "tests/platform/registry/failing_reads.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <stdexcept>

namespace {

using PositionedRead = ssize_t (*)(int, void*, size_t, off_t);
using Read = ssize_t (*)(int, void*, size_t);

struct Failing {
    dev_t device = 0;
    ino_t inode = 0;
    ReadFailure failure;
    int failed = 0;
    PositionedRead pread = nullptr;
    PositionedRead pread64 = nullptr;
    Read read = nullptr;
};

std::optional<Failing> g_failing;

sqlite3_vfs* Unix()
{
    sqlite3_initialize();
    return sqlite3_vfs_find("unix");
}

bool Fails(int file, off_t offset, size_t size)
{
    struct stat status {};
    if (fstat(file, &status) != 0 || status.st_dev != g_failing->device ||
        status.st_ino != g_failing->inode)
        return false;
    const ReadFailure& failure = g_failing->failure;
    if (failure.onlyWhereOpenedForReading && (fcntl(file, F_GETFL) & O_ACCMODE) != O_RDONLY)
        return false;
    if (offset + static_cast<off_t>(size) <= failure.from || (failure.once && g_failing->failed))
        return false;
    ++g_failing->failed;
    errno = EIO;
    return true;
}

ssize_t FailingPread(int file, void* buffer, size_t size, off_t offset)
{
    return Fails(file, offset, size) ? -1 : g_failing->pread(file, buffer, size, offset);
}

ssize_t FailingPread64(int file, void* buffer, size_t size, off_t offset)
{
    return Fails(file, offset, size) ? -1 : g_failing->pread64(file, buffer, size, offset);
}

ssize_t FailingRead(int file, void* buffer, size_t size)
{
    return Fails(file, lseek(file, 0, SEEK_CUR), size) ? -1 : g_failing->read(file, buffer, size);
}

// Whichever of them this build of SQLite reads with.
template <class Call>
void Replace(const char* name, Call& original, Call replacement)
{
    sqlite3_vfs* unix = Unix();
    original = reinterpret_cast<Call>(unix->xGetSystemCall(unix, name));
    if (original)
        unix->xSetSystemCall(unix, name, reinterpret_cast<sqlite3_syscall_ptr>(replacement));
}

template <class Call>
void Restore(const char* name, Call original)
{
    sqlite3_vfs* unix = Unix();
    if (original)
        unix->xSetSystemCall(unix, name, reinterpret_cast<sqlite3_syscall_ptr>(original));
}

} // namespace

FailingReads::FailingReads(const std::filesystem::path& file, ReadFailure failure)
{
    struct stat status {};
    if (g_failing || stat(file.c_str(), &status) != 0)
        throw std::logic_error("cannot make the reads of " + file.string() + " fail");
    g_failing.emplace(Failing{.device = status.st_dev, .inode = status.st_ino, .failure = failure});
    Replace("pread", g_failing->pread, FailingPread);
    Replace("pread64", g_failing->pread64, FailingPread64);
    Replace("read", g_failing->read, FailingRead);
}

FailingReads::~FailingReads()
{
    Restore("pread", g_failing->pread);
    Restore("pread64", g_failing->pread64);
    Restore("read", g_failing->read);
    g_failing.reset();
}

int FailingReads::Failed() const
{
    return g_failing->failed;
}
