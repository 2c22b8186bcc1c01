#include "platform/registry/noting_file_system.h"

#include "platform/registry/regular_opens.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace platform {

// Each begins with what SQLite knows of it, so that SQLite's pointer leads to the rest.
struct NotedFileSystem {
    sqlite3_vfs vfs;
    sqlite3_vfs* below;
};

namespace {

struct NotedFile {
    sqlite3_file file;
    sqlite3_file* below; // in the same block, after this
    NotingFileSystem* notes;
    const char* name; // SQLite's, which lasts until the file is closed
};

sqlite3_vfs* Below(sqlite3_vfs* vfs)
{
    return reinterpret_cast<NotedFileSystem*>(vfs)->below;
}

sqlite3_file* Below(sqlite3_file* file)
{
    return reinterpret_cast<NotedFile*>(file)->below;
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

NotingFileSystem& NotesOf(sqlite3_file* file)
{
    return *reinterpret_cast<NotedFile*>(file)->notes;
}

NotingFileSystem& NotesOf(sqlite3_vfs* vfs)
{
    return *static_cast<NotingFileSystem*>(vfs->pAppData);
}

std::string NameOf(sqlite3_file* file)
{
    const char* name = reinterpret_cast<NotedFile*>(file)->name;
    return name ? name : "";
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
        NotesOf(file).Note({.call = Call::Read, .file = NameOf(file), .error = LastError(file)});
    return code;
}

// A full disk is SQLITE_FULL, for which SQLite keeps no error of the system.
int NotingFailedWrite(sqlite3_file* file, int code)
{
    if ((code & 0xFF) == SQLITE_IOERR || code == SQLITE_FULL) {
        NotesOf(file).Note({.call = Call::Write,
                            .file = NameOf(file),
                            .error = code == SQLITE_FULL ? ENOSPC : LastError(file)});
    }
    return code;
}

// The unix file system takes a lock that the system has none of to give for one that another
// holds, and would wait for it as long as a statement waits; it keeps no error for either.
int Lock(sqlite3_file* file, int lock)
{
    errno = 0;
    const int code = Methods(file)->xLock(Below(file), lock);
    const int error = errno;
    if (code == SQLITE_BUSY && error == ENOLCK) {
        NotesOf(file).Note({.call = Call::Lock, .file = NameOf(file), .error = error});
        return SQLITE_IOERR_LOCK;
    }
    if ((code & 0xFF) == SQLITE_IOERR)
        NotesOf(file).Note({.call = Call::Lock, .file = NameOf(file), .error = LastError(file)});
    return code;
}

// Version 2 has no memory mapping, so that every read goes through Read.
const sqlite3_io_methods kNotedFileMethods = {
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
    .xLock = Lock,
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
    auto& noted = *reinterpret_cast<NotedFile*>(file);
    noted.below = reinterpret_cast<sqlite3_file*>(&noted + 1);
    noted.notes = &NotesOf(vfs);
    noted.name = name;
    // SQLite closes a file whose methods are set, even where opening it failed.
    noted.file.pMethods = nullptr;
    if (name && !IsMissingOrRegular(name)) {
        NotesOf(vfs).Note({.call = Call::Open, .file = name});
        return SQLITE_CANTOPEN;
    }
    TakeFirstOpenError();
    const int code = Below(vfs)->xOpen(Below(vfs), name, noted.below, flags, openedWith);
    const int firstError = TakeFirstOpenError();
    // The unix file system tries again to open for reading only, or gives this where the system
    // refused with EACCES, and either way leaves another error.
    const int error = firstError ? firstError : code == SQLITE_READONLY_DIRECTORY ? EACCES : errno;
    noted.file.pMethods = noted.below->pMethods ? &kNotedFileMethods : nullptr;
    if (code == SQLITE_OK) {
        // Opened for reading only, where another's lease kept it from being opened for writing.
        if (name && firstError == EWOULDBLOCK)
            NotesOf(vfs).Note({.call = Call::Open, .file = name, .error = firstError});
        return code;
    }
    // Refused below, as something other than a file put in place of the one that was looked at.
    if (name && !IsMissingOrRegular(name))
        NotesOf(vfs).Note({.call = Call::Open, .file = name});
    else
        NotesOf(vfs).Note(
            {.call = Call::Open, .file = name ? name : "", .error = error ? error : EIO});
    return code;
}

// A journal that is not a regular file is left as it is, as it is not opened.
int Delete(sqlite3_vfs* vfs, const char* name, int sync)
{
    if (!IsMissingOrRegular(name)) {
        NotesOf(vfs).Note({.call = Call::Delete, .file = name});
        return SQLITE_IOERR_DELETE;
    }
    const int code = Below(vfs)->xDelete(Below(vfs), name, sync);
    const int error = errno;
    if (code != SQLITE_OK && code != SQLITE_IOERR_DELETE_NOENT) {
        NotesOf(vfs).Note({.call = Call::Delete, .file = name, .error = error ? error : EIO});
    }
    return code;
}

const sqlite3_vfs kNotingFileSystem = {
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

// Each has a name of its own while it is registered, made from its address.
NotingFileSystem::NotingFileSystem()
    : m_name("registry-" + std::to_string(reinterpret_cast<std::uintptr_t>(this))),
      m_fileSystem(std::make_unique<NotedFileSystem>())
{
    sqlite3_vfs* below = sqlite3_vfs_find(nullptr);
    sqlite3_vfs& vfs = m_fileSystem->vfs;
    vfs = kNotingFileSystem;
    vfs.szOsFile = static_cast<int>(sizeof(NotedFile)) + below->szOsFile;
    vfs.mxPathname = below->mxPathname;
    vfs.zName = m_name.c_str();
    vfs.pAppData = this;
    m_fileSystem->below = below;
    // This fails only where SQLite cannot start, and opening then fails in the same way.
    sqlite3_vfs_register(&vfs, 0);
}

NotingFileSystem::~NotingFileSystem()
{
    sqlite3_vfs_unregister(&m_fileSystem->vfs);
}

std::optional<FailedCall> NotingFileSystem::TakeNoted()
{
    auto failedRead = std::exchange(m_failedRead, {});
    auto failedCall = std::exchange(m_failedCall, {});
    return failedRead ? std::move(failedRead) : std::move(failedCall);
}

void NotingFileSystem::Note(FailedCall failed)
{
    auto& first = failed.call == Call::Read ? m_failedRead : m_failedCall;
    if (!first)
        first = std::move(failed);
}

} // namespace platform
