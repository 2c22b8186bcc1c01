/*
 * Makes writes, syncs or deletions of one chosen file fail with a given error. The constructor
 * records the file's resolved path and swaps the calls for writing and deleting; each replacement
 * works out whether the file is meant and how far the call reaches, and FailsOn decides. Syncs
 * come through a function that is part of the whole program, so it also runs while no failure is
 * set up. The state is one global, and a second failure at the same time is refused.
 */
#include "tests/platform/registry/failing_writes.h"

#include "tests/platform/registry/system_calls.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using PositionedWrite = ssize_t (*)(int, const void*, size_t, off_t);
using Write = ssize_t (*)(int, const void*, size_t);
using Unlink = int (*)(const char*);

struct Failing {
    std::filesystem::path file; // as the system names it
    WriteFailure failure;
    int failed = 0;
    PositionedWrite pwrite64 = nullptr;
    Write write = nullptr;
    Unlink unlink = nullptr;
};

std::optional<Failing> g_failing;

bool IsTheFile(int descriptor)
{
    // The descriptor's link under /proc gives the path of the open file. A path is compared here
    // and not an inode, because the file may be made only after the failure is set up.
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    char name[PATH_MAX];
    const ssize_t length = readlink(link.c_str(), name, sizeof name);
    return length > 0 && std::string_view(name, length) == g_failing->file.native();
}

bool FailsOn(bool isTheFile, WriteFailure::Call call, off_t reach)
{
    if (!g_failing || g_failing->failure.call != call || !isTheFile)
        return false;
    const WriteFailure& failure = g_failing->failure;
    // The end of the write decides: with from at 8192, a write that ends at 8192 passes and one
    // that ends at 8193 fails. With once, only the first such call fails.
    if (reach <= failure.from || (failure.once && g_failing->failed))
        return false;
    ++g_failing->failed;
    errno = failure.error;
    return true;
}

bool Fails(int descriptor, WriteFailure::Call call, off_t reach)
{
    // IsTheFile reads the state, so whether there is one must be asked first.
    return g_failing && FailsOn(IsTheFile(descriptor), call, reach);
}

ssize_t FailingPwrite64(int file, const void* data, size_t size, off_t offset)
{
    return Fails(file, WriteFailure::Call::Write, offset + static_cast<off_t>(size))
               ? -1
               : g_failing->pwrite64(file, data, size, offset);
}

ssize_t FailingWrite(int file, const void* data, size_t size)
{
    return Fails(file, WriteFailure::Call::Write,
                 lseek(file, 0, SEEK_CUR) + static_cast<off_t>(size))
               ? -1
               : g_failing->write(file, data, size);
}

int FailingUnlink(const char* name)
{
    // The name may lead through links or name a file that is not there, so it is resolved in the
    // same way as the constructor resolved its own.
    const bool isTheFile = std::filesystem::weakly_canonical(name) == g_failing->file;
    // A deletion has no offset; the greatest reach puts it past any from that a test sets.
    return FailsOn(isTheFile, WriteFailure::Call::Delete, std::numeric_limits<off_t>::max())
               ? -1
               : g_failing->unlink(name);
}

template <class Call>
void Replace(const char* name, Call& original, Call replacement)
{
    // A name that cannot be replaced would let a test pass with nothing failing, so it ends the
    // test instead.
    if (!system_calls::Replace(name, original, replacement))
        throw std::logic_error(std::string("cannot replace ") + name);
}

} // namespace

// With C linkage and the library's name, this takes the library function's place for the whole
// program. It has to go on through the raw system call, since calling fdatasync would come back
// here.
extern "C" int fdatasync(int descriptor)
{
    if (Fails(descriptor, WriteFailure::Call::Sync, std::numeric_limits<off_t>::max()))
        return -1;
    return static_cast<int>(syscall(SYS_fdatasync, descriptor));
}

FailingWrites::FailingWrites(const std::filesystem::path& file, WriteFailure failure)
{
    if (g_failing)
        throw std::logic_error("cannot make the writes of " + file.string() + " fail");
    g_failing.emplace(Failing{.file = std::filesystem::weakly_canonical(file), .failure = failure});
    Replace("pwrite64", g_failing->pwrite64, FailingPwrite64);
    Replace("write", g_failing->write, FailingWrite);
    Replace("unlink", g_failing->unlink, FailingUnlink);
}

FailingWrites::~FailingWrites()
{
    // The originals are read from the state, so they are put back before it is cleared.
    system_calls::Restore("pwrite64", g_failing->pwrite64);
    system_calls::Restore("write", g_failing->write);
    system_calls::Restore("unlink", g_failing->unlink);
    g_failing.reset();
}

int FailingWrites::Failed() const
{
    return g_failing->failed;
}
