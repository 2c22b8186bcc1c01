/*
 * Opens, reads, writes, positions and describes files on the host behind the device's file calls.
 * CreateFileW turns the device's path into a host path and passes a request to OpenFiles, which
 * checks attributes and sharing against the files still open before it calls the host. The
 * resulting File keeps its request, and later calls find it by handle and test that request's
 * access, not the mode of the descriptor. Failures of the host reach the caller as a false or
 * invalid result with the last error set.
 */
#include "platform/kernel/file.h"

#include "platform/files.h"
#include "platform/kernel/file_paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace platform {
namespace {

// Without the owner's write bit, AttributesOf later reports the file as read-only.
constexpr mode_t kReadOnlyMode = S_IRUSR | S_IRGRP | S_IROTH;
constexpr int kHalfBits = 32;

bool Writes(const FileRequest& request)
{
    // CREATE_ALWAYS counts as writing whatever access was asked for, because it empties an
    // existing file.
    return request.access & GENERIC_WRITE || request.disposition == CREATE_ALWAYS;
}

// Tests one direction: whether the holder's share mode allows what the other wants to do. A holder
// sharing only FILE_SHARE_READ permits a reader but not a request with GENERIC_WRITE.
bool Permits(const FileRequest& holder, const FileRequest& other)
{
    return (!(other.access & GENERIC_READ) || holder.shareMode & FILE_SHARE_READ) &&
           (!Writes(other) || holder.shareMode & FILE_SHARE_WRITE);
}

// Checked here because the host lets its superuser write to anything.
bool AttributesForbid(const FileRequest& request)
{
    struct stat status;
    // CREATE_NEW is left to O_EXCL, which reports an existing file as such rather than as denied
    // access. A path that cannot be examined is left for open to report.
    if (request.disposition == CREATE_NEW || lstat(request.path.c_str(), &status) != 0)
        return false;
    // lstat does not follow links, so a link is refused here along with folders, pipes and
    // devices.
    return !S_ISREG(status.st_mode) ||
           (Writes(request) && AttributesOf(status.st_mode) & FILE_ATTRIBUTE_READONLY);
}

int OpenFlags(const FileRequest& request)
{
    // A writer gets O_RDWR even without GENERIC_READ; FindFile is what refuses it a read.
    // O_NOFOLLOW makes open fail on a link that appears after the check in AttributesForbid.
    const int flags = O_CLOEXEC | O_NOFOLLOW | (Writes(request) ? O_RDWR : O_RDONLY);
    switch (request.disposition) {
    case CREATE_NEW:
        return flags | O_CREAT | O_EXCL;
    case CREATE_ALWAYS:
        return flags | O_CREAT | O_TRUNC;
    case OPEN_ALWAYS:
        return flags | O_CREAT;
    default:
        return flags;
    }
}

// Null, with the last error set, unless the handle is for a file with that access.
std::shared_ptr<File> FindFile(HANDLE handle, DWORD access = 0)
{
    auto file = KernelObjects::Current().Find<File>(handle);
    // All requested bits must be present. The default of 0 accepts any open file, as queries and
    // seeks need no particular access.
    if (file && (file->Request().access & access) != access)
        return Fail(ERROR_ACCESS_DENIED, nullptr);
    return file;
}

BOOL Succeeded(int hostResult)
{
    return hostResult == 0 ? TRUE : Fail(LastHostError());
}

// Repeats a read or a write until all is done or the file ends.
template <class Byte, class HostCall>
BOOL Transfer(HANDLE handle, DWORD access, Byte* bytes, DWORD size, DWORD& done, HostCall call)
{
    // Set before the lookup, so the count is defined even when the handle is refused.
    done = 0;
    const auto file = FindFile(handle, access);
    if (!file)
        return FALSE;
    while (done < size) {
        const ssize_t count =
            TEMP_FAILURE_RETRY(call(file->Descriptor(), bytes + done, size - done));
        // Zero means the end of the file and counts as success with a short count; -1 becomes an
        // error. Reading 100 bytes with 30 left gets 30, then 0, and returns TRUE with done at 30.
        if (count <= 0)
            return Succeeded(static_cast<int>(count));
        done += count;
    }
    return TRUE;
}

// Returns the low 32 bits and stores the rest if asked to: 0x100000005 gives 5, with 1 in the high
// half. It is a template because callers keep the high half in differing types.
template <class Half>
DWORD SplitInHalves(std::int64_t value, Half* high)
{
    if (high)
        *high = static_cast<Half>(value >> kHalfBits);
    return static_cast<DWORD>(value);
}

FILETIME FileTimeOf(const statx_timestamp& time)
{
    using namespace std::chrono;
    using Steps = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // Counts steps of 100 nanoseconds since the start of 1601. The host's time zero, the start of
    // 1970, lies 11,644,473,600 seconds later and so becomes 116,444,736,000,000,000 steps.
    const Steps steps = sys_seconds(seconds(time.tv_sec)) - sys_days(1601y / January / 1) +
                        duration_cast<Steps>(nanoseconds(time.tv_nsec));
    FILETIME result{};
    result.dwLowDateTime = SplitInHalves(steps.count(), &result.dwHighDateTime);
    return result;
}

bool ReadStatus(HANDLE handle, struct statx& status)
{
    const auto file = FindFile(handle);
    return file && Succeeded(statx(file->Descriptor(), "", AT_EMPTY_PATH,
                                   STATX_BASIC_STATS | STATX_BTIME, &status));
}

} // namespace

DWORD AttributesOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return FILE_ATTRIBUTE_DIRECTORY;
    // The owner's write bit alone decides; those of group and others are ignored.
    return mode & S_IWUSR ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
}

File::~File()
{
    close(m_descriptor);
}

std::shared_ptr<File> OpenFiles::Open(const FileRequest& request)
{
    // Held from the checks until the file is listed, so two conflicting opens cannot both pass.
    // The checks must precede open, which may already create or empty the file.
    const PlatformLock lock(m_mutex);
    if (AttributesForbid(request))
        return Fail(ERROR_ACCESS_DENIED, nullptr);
    if (!MayShare(request))
        return Fail(ERROR_SHARING_VIOLATION, nullptr);

    const mode_t mode = request.attributes & FILE_ATTRIBUTE_READONLY ? kReadOnlyMode : DEFFILEMODE;
    const int descriptor = open(request.path.c_str(), OpenFlags(request), mode);
    if (descriptor < 0)
        return Fail(LastHostError(), nullptr);

    auto file = std::make_shared<File>(descriptor, request);
    // The list holds weak references, so it does not keep a file open. Entries of closed files are
    // dropped here, before it grows.
    std::erase_if(m_files, [](const auto& other) { return other.expired(); });
    m_files.push_back(file);
    return file;
}

bool OpenFiles::MayShare(const FileRequest& request) const
{
    return std::ranges::all_of(m_files, [&](const std::weak_ptr<File>& entry) {
        const auto file = entry.lock();
        // Sharing must be agreed both ways: the earlier opener has to allow the new one's access,
        // and the new one has to allow what the earlier already has.
        return !file || file->Request().path != request.path ||
               (Permits(file->Request(), request) && Permits(request, file->Request()));
    });
}

} // namespace platform

using namespace platform;

HANDLE CreateFileW(const WCHAR* path, DWORD access, DWORD shareMode, const void*, DWORD disposition,
                   DWORD attributes, HANDLE)
{
    if (disposition < CREATE_NEW || disposition > OPEN_ALWAYS)
        return Fail(ERROR_INVALID_PARAMETER, INVALID_HANDLE_VALUE);
    const auto hostPath = HostPathOf(path);
    if (!hostPath)
        return INVALID_HANDLE_VALUE;
    auto file = OpenFiles::Current().Open({*hostPath, access, shareMode, disposition, attributes});
    return file ? KernelObjects::Current().Add(std::move(file)) : INVALID_HANDLE_VALUE;
}

BOOL ReadFile(HANDLE file, void* buffer, DWORD size, DWORD* read, void*)
{
    return Transfer(file, GENERIC_READ, static_cast<BYTE*>(buffer), size, *read, ::read);
}

BOOL WriteFile(HANDLE file, const void* buffer, DWORD size, DWORD* written, void*)
{
    return Transfer(file, GENERIC_WRITE, static_cast<const BYTE*>(buffer), size, *written, write);
}

BOOL FlushFileBuffers(HANDLE file)
{
    const auto object = FindFile(file, GENERIC_WRITE);
    return object && Succeeded(fsync(object->Descriptor()));
}

BOOL SetEndOfFile(HANDLE file)
{
    const auto object = FindFile(file, GENERIC_WRITE);
    // The file is cut or extended at its current position, which lseek with a distance of 0 reads
    // without moving.
    return object &&
           Succeeded(ftruncate(object->Descriptor(), lseek(object->Descriptor(), 0, SEEK_CUR)));
}

BOOL GetFileInformationByHandle(HANDLE file, BY_HANDLE_FILE_INFORMATION* information)
{
    struct statx status;
    if (!ReadStatus(file, status))
        return FALSE;
    // Some file systems record no creation time; the time of last writing then stands in for it.
    const bool knowsBirth = status.stx_mask & STATX_BTIME;
    *information = {AttributesOf(status.stx_mode),
                    FileTimeOf(knowsBirth ? status.stx_btime : status.stx_mtime),
                    FileTimeOf(status.stx_atime), FileTimeOf(status.stx_mtime)};
    return TRUE;
}

DWORD SetFilePointer(HANDLE file, LONG distance, LONG* distanceHigh, DWORD origin)
{
    // Lets the device's origin be passed to lseek unchanged.
    static_assert(FILE_BEGIN == SEEK_SET && FILE_CURRENT == SEEK_CUR && FILE_END == SEEK_END);
    if (origin > FILE_END)
        return Fail(ERROR_INVALID_PARAMETER, INVALID_SET_FILE_POINTER);
    const auto object = FindFile(file);
    if (!object)
        return INVALID_SET_FILE_POINTER;

    // With a high half, the low one is taken as unsigned, or its sign would overwrite the high
    // bits: 1 and 5 give 0x100000005. Without one, the distance is signed, so -10 moves back ten
    // bytes.
    const off_t offset =
        distanceHigh ? off_t{*distanceHigh} << kHalfBits | static_cast<DWORD>(distance) : distance;
    const off_t position = lseek(object->Descriptor(), offset, static_cast<int>(origin));
    return position < 0 ? Fail(ERROR_NEGATIVE_SEEK, INVALID_SET_FILE_POINTER)
                        : SplitInHalves(position, distanceHigh);
}

DWORD GetFileSize(HANDLE file, DWORD* sizeHigh)
{
    struct statx status;
    return ReadStatus(file, status) ? SplitInHalves(status.stx_size, sizeHigh) : INVALID_FILE_SIZE;
}
