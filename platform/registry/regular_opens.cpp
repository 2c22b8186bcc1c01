#include "platform/registry/regular_opens.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <string_view>
#include <thread>
#include <utility>

namespace platform {
namespace {

using SystemOpen = int (*)(const char*, int, int);

SystemOpen g_systemOpen = nullptr;
// A holder that did not let go once is not waited for again, until a file opens for writing.
std::atomic<bool> g_aLeaseWasKept = false;
thread_local int t_firstOpenError = 0;

constexpr std::chrono::milliseconds kFirstPause{1};
constexpr std::chrono::milliseconds kLongestPause{50};
constexpr std::chrono::seconds kLongestLeaseBreak{2};

// An open that does not wait fails while another holds a lease on the file, though the system asks
// the holder to let go of it; an open that waits would wait for that.
int OpenThroughLeases(SystemOpen open, const char* name, int flags, int mode)
{
    int file = open(name, flags | O_NONBLOCK, mode);
    const auto deadline = std::chrono::steady_clock::now() +
                          (g_aLeaseWasKept ? std::chrono::seconds(0) : kLongestLeaseBreak);
    for (auto pause = kFirstPause;
         file < 0 && errno == EWOULDBLOCK && std::chrono::steady_clock::now() < deadline;
         pause = std::min(pause * 2, kLongestPause)) {
        std::this_thread::sleep_for(pause);
        file = open(name, flags | O_NONBLOCK, mode);
    }
    const int error = errno;
    if (file < 0 && error == EWOULDBLOCK)
        g_aLeaseWasKept = true;
    else if (file >= 0 && (flags & O_ACCMODE) != O_RDONLY)
        g_aLeaseWasKept = false;
    errno = error;
    return file;
}

// SQLite opens a folder to sync it, and the system's source of randomness, both for reading; any
// other file of its, whatever the access, is one of the store's, which only a regular file may be:
// where an open for writing fails, SQLite tries again for reading only.
bool MayBeOpened(const char* name, const struct stat& status, int flags)
{
    if (S_ISREG(status.st_mode))
        return true;
    if ((flags & O_ACCMODE) != O_RDONLY)
        return false;
    return S_ISDIR(status.st_mode) ||
           (S_ISCHR(status.st_mode) && std::string_view(name) == "/dev/urandom");
}

// What was looked at before the open can have been replaced since, so what was opened is looked at.
int OpenRefusingWhatIsNotAFile(const char* name, int flags, int mode)
{
    const int file = OpenThroughLeases(g_systemOpen, name, flags, mode);
    if (file < 0 || (flags & O_NONBLOCK))
        return file;
    struct stat status {};
    int error = 0;
    if (fstat(file, &status) != 0)
        error = errno;
    else if (!MayBeOpened(name, status, flags))
        error = ENXIO;
    else if (const int got = fcntl(file, F_GETFL);
             got < 0 || fcntl(file, F_SETFL, got & ~O_NONBLOCK) != 0)
        error = errno;
    if (error == 0)
        return file;
    close(file);
    errno = error;
    return -1;
}

int OpenNotingTheFirstError(const char* name, int flags, int mode)
{
    const int file = OpenRefusingWhatIsNotAFile(name, flags, mode);
    if (file < 0 && t_firstOpenError == 0)
        t_firstOpenError = errno;
    return file;
}

} // namespace

void OpenOnlyRegularFiles()
{
    static std::once_flag once;
    std::call_once(once, [] {
        sqlite3_initialize();
        sqlite3_vfs* unix = sqlite3_vfs_find(nullptr);
        if (!unix || unix->iVersion < 3 || !unix->xGetSystemCall || !unix->xSetSystemCall)
            return;
        g_systemOpen = reinterpret_cast<SystemOpen>(unix->xGetSystemCall(unix, "open"));
        if (g_systemOpen && unix->xSetSystemCall(unix, "open",
                                                 reinterpret_cast<sqlite3_syscall_ptr>(
                                                     OpenNotingTheFirstError)) != SQLITE_OK)
            g_systemOpen = nullptr;
    });
}

int OpenToLookAt(const char* file)
{
    return OpenThroughLeases([](const char* name, int flags, int) { return open(name, flags); },
                             file, O_RDONLY | O_NOCTTY | O_CLOEXEC, 0);
}

bool IsMissingOrRegular(const char* file)
{
    struct stat status {};
    return stat(file, &status) != 0 || S_ISREG(status.st_mode);
}

int TakeFirstOpenError()
{
    return std::exchange(t_firstOpenError, 0);
}

} // namespace platform
