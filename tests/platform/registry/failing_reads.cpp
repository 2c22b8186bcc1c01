/*
 * Makes reads of one chosen file fail or take long by putting functions in the place of the system
 * calls SQLite reads with. The constructor notes the file's identity and swaps the calls, each
 * replacement asks Fails about the descriptor it is given and otherwise goes on to the original,
 * and the destructor swaps them back. The replacements are plain functions, so they share their
 * state through one global, which allows one such failure at a time.
 */
#include "tests/platform/registry/failing_reads.h"

#include "tests/platform/registry/system_calls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <thread>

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

bool Fails(int file, off_t offset, size_t size)
{
    // Device and inode are compared, not names, so the file is recognised through whatever path or
    // link it was opened.
    struct stat status {};
    if (fstat(file, &status) != 0 || status.st_dev != g_failing->device ||
        status.st_ino != g_failing->inode)
        return false;
    const ReadFailure& failure = g_failing->failure;
    if (failure.onlyWhereOpenedForReading && (fcntl(file, F_GETFL) & O_ACCMODE) != O_RDONLY)
        return false;
    // The end of the read decides: with from at 20480, a read of 4096 bytes at 16384 passes and
    // one at 20480 fails. With once, later reads pass as soon as one has been counted.
    if (offset + static_cast<off_t>(size) <= failure.from || (failure.once && g_failing->failed))
        return false;
    // Slowed reads are counted too, although they then go through.
    ++g_failing->failed;
    if (failure.slowBy.count() > 0) {
        std::this_thread::sleep_for(failure.slowBy);
        return false;
    }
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
    // A plain read has no offset of its own, so the descriptor's current position stands in for
    // it.
    return Fails(file, lseek(file, 0, SEEK_CUR), size) ? -1 : g_failing->read(file, buffer, size);
}

} // namespace

FailingReads::FailingReads(const std::filesystem::path& file, ReadFailure failure)
{
    struct stat status {};
    if (g_failing || stat(file.c_str(), &status) != 0)
        throw std::logic_error("cannot make the reads of " + file.string() + " fail");
    // The state must be there before the first call is replaced: the replacements read it, and the
    // originals are stored in it.
    g_failing.emplace(Failing{.device = status.st_dev, .inode = status.st_ino, .failure = failure});
    // Whichever of them this build of SQLite reads with.
    system_calls::Replace("pread", g_failing->pread, FailingPread);
    system_calls::Replace("pread64", g_failing->pread64, FailingPread64);
    system_calls::Replace("read", g_failing->read, FailingRead);
}

FailingReads::~FailingReads()
{
    // The originals live in the state, so it goes last.
    system_calls::Restore("pread", g_failing->pread);
    system_calls::Restore("pread64", g_failing->pread64);
    system_calls::Restore("read", g_failing->read);
    g_failing.reset();
}

int FailingReads::Failed() const
{
    return g_failing->failed;
}
