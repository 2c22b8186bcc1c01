#include "platform/registry/read_watch.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>

namespace platform {

// Each begins with what SQLite knows of it, so that SQLite's pointer leads to the rest.
struct WatchedFileSystem {
    sqlite3_vfs vfs;
    sqlite3_vfs* below;
};

namespace {

struct WatchedFile {
    sqlite3_file file;
    sqlite3_file* below; // in the same block, after this
    ReadWatch* watch;
    const char* name; // SQLite's, which lasts until the file is closed
};

sqlite3_vfs* Below(sqlite3_vfs* vfs)
{
    return reinterpret_cast<WatchedFileSystem*>(vfs)->below;
}

sqlite3_file* Below(sqlite3_file* file)
{
    return reinterpret_cast<WatchedFile*>(file)->below;
}

const sqlite3_io_methods* Methods(sqlite3_file* file)
{
    return Below(file)->pMethods;
}

// The unix file system reports EIO as SQLITE_IOERR_CORRUPTFS, which reaches the caller as
// SQLITE_CORRUPT. A short read is not a failure: the rest reads as zeroes.
bool IsFailedRead(int code)
{
    return code == SQLITE_IOERR_READ || code == SQLITE_IOERR_CORRUPTFS;
}

ReadWatch& WatchOf(sqlite3_file* file)
{
    return *reinterpret_cast<WatchedFile*>(file)->watch;
}

ReadWatch& WatchOf(sqlite3_vfs* vfs)
{
    return *static_cast<ReadWatch*>(vfs->pAppData);
}

std::string NameOf(sqlite3_file* file)
{
    const char* name = reinterpret_cast<WatchedFile*>(file)->name;
    return name ? name : "";
}

// Looked at without being opened, since opening a FIFO waits for its other end, and where the
// user's links lead, as SQLite opens it.
bool IsMissingOrRegular(const char* name)
{
    struct stat status {};
    return stat(name, &status) != 0 || S_ISREG(status.st_mode);
}

using SystemOpen = int (*)(const char*, int, int);
SystemOpen g_systemOpen = nullptr;
// Of the first open that failed since one of SQLite's began, which may try another way after it
// and leave that way's error.
thread_local int t_firstOpenError = 0;

constexpr std::chrono::milliseconds kFirstPause{1};
constexpr std::chrono::milliseconds kLongestPause{50};
constexpr std::chrono::seconds kLongestLeaseBreak{2};

// An open that does not wait fails while another holds a lease on the file, though the system asks
// the holder to let go of it; an open that waits would wait for that.
int OpenThroughLeases(SystemOpen open, const char* name, int flags, int mode)
{
    int file = open(name, flags | O_NONBLOCK, mode);
    const auto deadline = std::chrono::steady_clock::now() + kLongestLeaseBreak;
    for (auto pause = kFirstPause;
         file < 0 && errno == EWOULDBLOCK && std::chrono::steady_clock::now() < deadline;
         pause = std::min(pause * 2, kLongestPause)) {
        std::this_thread::sleep_for(pause);
        file = open(name, flags | O_NONBLOCK, mode);
    }
    return file;
}

// What is looked at before an open can be replaced before the open, by whoever may write the
// folder, so every file is opened without waiting, and a FIFO or socket is refused.
int OpenWithoutWaiting(const char* name, int flags, int mode)
{
    const int file = OpenThroughLeases(g_systemOpen, name, flags, mode);
    if (file < 0 || (flags & O_NONBLOCK))
        return file;
    struct stat status {};
    int error = 0;
    if (fstat(file, &status) != 0)
        error = errno;
    else if (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode))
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
    const int file = OpenWithoutWaiting(name, flags, mode);
    if (file < 0 && t_firstOpenError == 0)
        t_firstOpenError = errno;
    return file;
}

// For every connection of the process, since SQLite's unix file system has one table of calls.
// Where this build does not let the call be replaced, the look before each open still holds.
void OpenFilesWithoutWaiting(sqlite3_vfs* unix)
{
    static std::once_flag once;
    std::call_once(once, [unix] {
        if (unix->iVersion < 3 || !unix->xGetSystemCall || !unix->xSetSystemCall)
            return;
        g_systemOpen = reinterpret_cast<SystemOpen>(unix->xGetSystemCall(unix, "open"));
        if (g_systemOpen && unix->xSetSystemCall(unix, "open",
                                                 reinterpret_cast<sqlite3_syscall_ptr>(
                                                     OpenNotingTheFirstError)) != SQLITE_OK)
            g_systemOpen = nullptr;
    });
}

int LastError(sqlite3_file* file)
{
    int error = 0;
    Methods(file)->xFileControl(Below(file), SQLITE_FCNTL_LAST_ERRNO, &error);
    return error ? error : EIO;
}

int Read(sqlite3_file* file, void* buffer, int size, sqlite3_int64 offset)
{
    const int code = Methods(file)->xRead(Below(file), buffer, size, offset);
    if (IsFailedRead(code))
        WatchOf(file).NoteFailedRead(std::error_code(LastError(file), std::generic_category()));
    return code;
}

// A full disk is SQLITE_FULL, for which SQLite keeps no error of the system.
int NotingFailedWrite(sqlite3_file* file, int code)
{
    if ((code & 0xFF) == SQLITE_IOERR || code == SQLITE_FULL) {
        WatchOf(file).NoteFailedCall({.call = FailedCall::Call::Write,
                                      .file = NameOf(file),
                                      .error = code == SQLITE_FULL ? ENOSPC : LastError(file)});
    }
    return code;
}

// Version 2 has no memory mapping, so that every read goes through Read.
const sqlite3_io_methods kWatchedFileMethods = {
    .iVersion = 2,
    .xClose = [](sqlite3_file* file) { return Methods(file)->xClose(Below(file)); },
    .xRead = Read,
    .xWrite =
        [](sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
            return NotingFailedWrite(file, Methods(file)->xWrite(Below(file), data, size, offset));
        },
    .xTruncate =
        [](sqlite3_file* file, sqlite3_int64 size) {
            return NotingFailedWrite(file, Methods(file)->xTruncate(Below(file), size));
        },
    .xSync =
        [](sqlite3_file* file, int flags) {
            return NotingFailedWrite(file, Methods(file)->xSync(Below(file), flags));
        },
    .xFileSize = [](sqlite3_file* file,
                    sqlite3_int64* size) { return Methods(file)->xFileSize(Below(file), size); },
    .xLock = [](sqlite3_file* file, int lock) { return Methods(file)->xLock(Below(file), lock); },
    .xUnlock = [](sqlite3_file* file,
                  int lock) { return Methods(file)->xUnlock(Below(file), lock); },
    .xCheckReservedLock =
        [](sqlite3_file* file, int* held) {
            return Methods(file)->xCheckReservedLock(Below(file), held);
        },
    .xFileControl =
        [](sqlite3_file* file, int operation, void* argument) {
            return Methods(file)->xFileControl(Below(file), operation, argument);
        },
    .xSectorSize = [](sqlite3_file* file) { return Methods(file)->xSectorSize(Below(file)); },
    .xDeviceCharacteristics =
        [](sqlite3_file* file) { return Methods(file)->xDeviceCharacteristics(Below(file)); },
    .xShmMap =
        [](sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
            return Methods(file)->xShmMap(Below(file), region, size, extend, memory);
        },
    .xShmLock =
        [](sqlite3_file* file, int offset, int count, int flags) {
            return Methods(file)->xShmLock(Below(file), offset, count, flags);
        },
    .xShmBarrier = [](sqlite3_file* file) { Methods(file)->xShmBarrier(Below(file)); },
    .xShmUnmap = [](sqlite3_file* file,
                    int remove) { return Methods(file)->xShmUnmap(Below(file), remove); },
    .xFetch = nullptr,
    .xUnfetch = nullptr,
};

// Whenever SQLite opens a file, the journal that it looks for at the start of each transaction
// included. A file that it makes for itself has no name.
int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* openedWith)
{
    auto& watched = *reinterpret_cast<WatchedFile*>(file);
    watched.below = reinterpret_cast<sqlite3_file*>(&watched + 1);
    watched.watch = &WatchOf(vfs);
    watched.name = name;
    // SQLite closes a file whose methods are set, even where opening it failed.
    watched.file.pMethods = nullptr;
    if (name && !IsMissingOrRegular(name)) {
        WatchOf(vfs).NoteFailedCall({.call = FailedCall::Call::Open, .file = name});
        return SQLITE_CANTOPEN;
    }
    t_firstOpenError = 0;
    const int code = Below(vfs)->xOpen(Below(vfs), name, watched.below, flags, openedWith);
    // The unix file system tries again to open for reading only, or gives this where the system
    // refused with EACCES, and either way leaves another error.
    const int error = t_firstOpenError                    ? t_firstOpenError
                      : code == SQLITE_READONLY_DIRECTORY ? EACCES
                                                          : errno;
    watched.file.pMethods = watched.below->pMethods ? &kWatchedFileMethods : nullptr;
    if (code == SQLITE_OK)
        return code;
    // Refused below, as something other than a file put in place of the one that was looked at.
    if (name && !IsMissingOrRegular(name))
        WatchOf(vfs).NoteFailedCall({.call = FailedCall::Call::Open, .file = name});
    else
        WatchOf(vfs).NoteFailedCall({.call = FailedCall::Call::Open,
                                     .file = name ? name : "",
                                     .error = error ? error : EIO});
    return code;
}

// A journal that is not a regular file is left as it is, as it is not opened.
int Delete(sqlite3_vfs* vfs, const char* name, int sync)
{
    if (!IsMissingOrRegular(name)) {
        WatchOf(vfs).NoteFailedCall({.call = FailedCall::Call::Delete, .file = name});
        return SQLITE_IOERR_DELETE;
    }
    const int code = Below(vfs)->xDelete(Below(vfs), name, sync);
    const int error = errno;
    if (code != SQLITE_OK && code != SQLITE_IOERR_DELETE_NOENT) {
        WatchOf(vfs).NoteFailedCall(
            {.call = FailedCall::Call::Delete, .file = name, .error = error ? error : EIO});
    }
    return code;
}

const sqlite3_vfs kWatchedFileSystem = {
    .iVersion = 2,
    .szOsFile = 0,
    .mxPathname = 0,
    .pNext = nullptr,
    .zName = nullptr,
    .pAppData = nullptr,
    .xOpen = Open,
    .xDelete = Delete,
    .xAccess = [](sqlite3_vfs* vfs, const char* name, int flags,
                  int* result) { return Below(vfs)->xAccess(Below(vfs), name, flags, result); },
    .xFullPathname =
        [](sqlite3_vfs* vfs, const char* name, int size, char* full) {
            return Below(vfs)->xFullPathname(Below(vfs), name, size, full);
        },
    .xDlOpen = [](sqlite3_vfs* vfs,
                  const char* name) { return Below(vfs)->xDlOpen(Below(vfs), name); },
    .xDlError = [](sqlite3_vfs* vfs, int size,
                   char* message) { Below(vfs)->xDlError(Below(vfs), size, message); },
    .xDlSym = [](sqlite3_vfs* vfs, void* library,
                 const char* symbol) { return Below(vfs)->xDlSym(Below(vfs), library, symbol); },
    .xDlClose = [](sqlite3_vfs* vfs, void* library) { Below(vfs)->xDlClose(Below(vfs), library); },
    .xRandomness = [](sqlite3_vfs* vfs, int size,
                      char* bytes) { return Below(vfs)->xRandomness(Below(vfs), size, bytes); },
    .xSleep = [](sqlite3_vfs* vfs,
                 int microseconds) { return Below(vfs)->xSleep(Below(vfs), microseconds); },
    .xCurrentTime = [](sqlite3_vfs* vfs,
                       double* time) { return Below(vfs)->xCurrentTime(Below(vfs), time); },
    .xGetLastError =
        [](sqlite3_vfs* vfs, int size, char* message) {
            return Below(vfs)->xGetLastError(Below(vfs), size, message);
        },
    .xCurrentTimeInt64 =
        [](sqlite3_vfs* vfs, sqlite3_int64* time) {
            return Below(vfs)->xCurrentTimeInt64(Below(vfs), time);
        },
    .xSetSystemCall = nullptr,
    .xGetSystemCall = nullptr,
    .xNextSystemCall = nullptr,
};

} // namespace

int OpenWithoutBlocking(const char* name, int flags)
{
    return OpenThroughLeases([](const char* file, int with, int) { return open(file, with); }, name,
                             flags, 0);
}

// Each watch has a name of its own while it is registered, made from its address.
ReadWatch::ReadWatch()
    : m_name("registry-" + std::to_string(reinterpret_cast<std::uintptr_t>(this))),
      m_fileSystem(std::make_unique<WatchedFileSystem>())
{
    sqlite3_vfs* below = sqlite3_vfs_find(nullptr);
    sqlite3_vfs& vfs = m_fileSystem->vfs;
    vfs = kWatchedFileSystem;
    vfs.szOsFile = static_cast<int>(sizeof(WatchedFile)) + below->szOsFile;
    vfs.mxPathname = below->mxPathname;
    vfs.zName = m_name.c_str();
    vfs.pAppData = this;
    m_fileSystem->below = below;
    OpenFilesWithoutWaiting(below);
    // This fails only where SQLite cannot start, and opening then fails in the same way.
    sqlite3_vfs_register(&vfs, 0);
}

ReadWatch::~ReadWatch()
{
    sqlite3_vfs_unregister(&m_fileSystem->vfs);
}

void ReadWatch::NoteFailedRead(std::error_code error)
{
    if (!m_failedRead)
        m_failedRead = error;
}

void ReadWatch::NoteFailedCall(FailedCall failed)
{
    if (!m_failedCall)
        m_failedCall = std::move(failed);
}

} // namespace platform
