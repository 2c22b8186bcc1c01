#include "platform/kernel/lock_file.h"

#include "platform/kernel/user_names.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNameInFolder = "instance.lock";
constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

// Both programs must agree on the names, so the hash is one of fixed definition.
std::uint64_t Fnv1a(std::string_view bytes)
{
    std::uint64_t hash = 0xCBF2'9CE4'8422'2325;
    for (const unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 0x0000'0100'0000'01B3;
    }
    return hash;
}

std::string Hex(std::uint64_t number)
{
    char digits[16];
    return {digits, std::to_chars(std::begin(digits), std::end(digits), number, 16).ptr};
}

Descriptor OpenFolder(int at, const char* path, int flags = 0)
{
    return Descriptor(openat(at, path, O_RDONLY | O_DIRECTORY | O_CLOEXEC | flags));
}

bool IsPrivate(const Descriptor& folder)
{
    struct stat status {};
    return fstat(folder.Get(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == geteuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// Made where it is missing. Whatever another user could have put in its place is refused.
Descriptor PrivateFolderIn(const Descriptor& parent, const std::string& name)
{
    mkdirat(parent.Get(), name.c_str(), S_IRWXU);
    Descriptor folder = OpenFolder(parent.Get(), name.c_str(), O_NOFOLLOW);
    return folder && IsPrivate(folder) ? std::move(folder) : Descriptor();
}

// Where the user's session keeps its runtime files, and under the temporary folder, since a start
// from within the session and one from outside it may well see only one of them.
std::vector<Descriptor> UsersPrivateFolders()
{
    std::vector<Descriptor> folders;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/') {
        if (const Descriptor folder = OpenFolder(AT_FDCWD, runtime); folder && IsPrivate(folder)) {
            if (Descriptor own = PrivateFolderIn(folder, "solitaires"))
                folders.push_back(std::move(own));
        }
    }
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    if (const Descriptor folder = error ? Descriptor() : OpenFolder(AT_FDCWD, temporary.c_str())) {
        if (Descriptor own = PrivateFolderIn(folder, "solitaires-" + std::to_string(geteuid())))
            folders.push_back(std::move(own));
    }
    return folders;
}

// Something other than a file may stand in its place, and opening a pipe would wait.
Descriptor OpenFile(const Descriptor& folder, const char* name, int flags, mode_t mode = 0)
{
    Descriptor file(
        openat(folder.Get(), name, flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, mode));
    struct stat status {};
    if (!file || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    return file;
}

// The same folder is often spelled in different ways, and it may not exist.
fs::path NormalPath(const fs::path& folder)
{
    std::error_code error;
    fs::path path = fs::absolute(folder, error);
    if (error)
        path = folder;
    if (fs::path canonical = fs::weakly_canonical(path, error); !error)
        path = std::move(canonical);
    return path.lexically_normal();
}

// After the device and the node of the folder, so that every path to it gives one name. A folder
// that is missing is named after its nearest existing ancestor and the names below that.
std::string NameFor(const fs::path& folder)
{
    fs::path existing = NormalPath(folder);
    std::string below;
    struct stat status {};
    while (stat(existing.c_str(), &status) != 0) {
        if (!existing.has_relative_path())
            return {};
        if (existing.has_filename())
            below = (fs::path("/") / existing.filename()).string().append(below);
        existing = existing.parent_path();
    }
    std::string name = "instance-";
    name.append(Hex(status.st_dev)).append("-").append(Hex(status.st_ino));
    if (!below.empty())
        name.append("-").append(Hex(Fnv1a(below)));
    return name.append(".lock");
}

bool IsInGroup(gid_t group)
{
    if (getegid() == group)
        return true;
    const int count = getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(count, 0)));
    return count > 0 && getgroups(count, groups.data()) == count &&
           std::ranges::find(groups, group) != groups.end();
}

// As the folder's mode would let this user write in it, were its file system writable.
bool MayWrite(const struct stat& folder)
{
    const uid_t user = geteuid();
    if (user == 0)
        return true;
    mode_t needed = S_IWOTH | S_IXOTH;
    if (folder.st_uid == user)
        needed = S_IWUSR | S_IXUSR;
    else if (IsInGroup(folder.st_gid))
        needed = S_IWGRP | S_IXGRP;
    return (folder.st_mode & needed) == needed;
}

// Whoever may write the folder may take part in its lock, whatever the process's mask, and nobody
// else can even read it, which is all that holding a lock of one's own on it would take. The file
// is the folder owner's and group's, as far as this process may give it away; one that already is
// so is left as it is.
void ShareWithWritersOf(const Descriptor& file, const struct stat& folder)
{
    struct stat current {};
    if (fstat(file.Get(), &current) != 0)
        return;
    bool grouped = current.st_gid == folder.st_gid;
    if (current.st_uid != folder.st_uid || !grouped) {
        grouped = fchown(file.Get(), folder.st_uid, folder.st_gid) == 0 ||
                  fchown(file.Get(), static_cast<uid_t>(-1), folder.st_gid) == 0;
    }
    mode_t mode = kOwnerOnly | ((folder.st_mode & S_IWGRP) ? S_IRGRP | S_IWGRP : 0) |
                  ((folder.st_mode & S_IWOTH) ? S_IROTH | S_IWOTH : 0);
    if (!grouped)
        mode &= ~(S_IRGRP | S_IWGRP);
    if ((current.st_mode & ALLPERMS) != mode)
        fchmod(file.Get(), mode);
}

std::string KindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return "a file";
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISLNK(mode))
        return "a symbolic link";
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    return "something other than a file";
}

// What stands at the file's place and whose it is, as the user who would remove it needs to know.
// A file there could not be opened for the access named, for the reason given. Empty where nothing
// is there.
std::string WhyUnfit(const fs::path& folder, const Descriptor& opened, const char* access,
                     int refusal)
{
    const std::string file = (folder / kNameInFolder).string();
    struct stat status {};
    if (fstatat(opened.Get(), kNameInFolder, &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return {};
        return "cannot look at " + file + " (" + std::generic_category().message(errno) + ")";
    }
    std::string why =
        file + " is " + KindOf(status.st_mode) + " owned by " + NameOfUser(status.st_uid);
    if (!S_ISREG(status.st_mode))
        return why;
    if (refusal == EACCES || refusal == EPERM || refusal == 0)
        return why.append(" that this user may not ").append(access);
    return why.append(" that cannot be opened to ")
        .append(access)
        .append(" (")
        .append(std::generic_category().message(refusal))
        .append(")");
}

// Gives how many of its bytes the file holds, or -1.
ssize_t ReadCount(const Descriptor& file, std::uint64_t& count)
{
    ssize_t read = 0;
    while ((read = pread(file.Get(), &count, sizeof count, 0)) < 0 && errno == EINTR)
        continue;
    return read;
}

constexpr struct flock kWholeFile = {.l_type = F_WRLCK, .l_whence = SEEK_SET};

constexpr int kAttempts = 5;
constexpr std::chrono::milliseconds kBetweenAttempts{2};

} // namespace

std::optional<LockFile> LockFile::InFolder(const fs::path& folder, std::string& unfit)
{
    unfit.clear();
    const Descriptor opened = OpenFolder(AT_FDCWD, folder.c_str());
    struct stat status {};
    if (!opened || fstat(opened.Get(), &status) != 0)
        return std::nullopt;
    if (faccessat(opened.Get(), ".", W_OK | X_OK, AT_EACCESS) != 0) {
        // As through a read-only mount of a folder that another path writes.
        if (errno != EROFS || !MayWrite(status))
            return std::nullopt;
        if (Descriptor file = OpenFile(opened, kNameInFolder, O_RDONLY))
            return LockFile(std::move(file), false);
        unfit = WhyUnfit(folder, opened, "read", errno);
        return std::nullopt;
    }

    if (Descriptor file = OpenFile(opened, kNameInFolder, O_RDWR | O_CREAT | O_EXCL, kOwnerOnly)) {
        ShareWithWritersOf(file, status);
        return LockFile(std::move(file), true);
    }
    Descriptor file = OpenFile(opened, kNameInFolder, O_RDWR);
    bool writable = static_cast<bool>(file);
    int refusal = errno;
    if (!writable)
        file = OpenFile(opened, kNameInFolder, O_RDONLY);
    // The user's own file is given back the mode that it was made with, so that no other user
    // keeps a way to open it, and so that one which lost its write permission is not only looked
    // at, which would let two starts run.
    struct stat own {};
    if (file && fstat(file.Get(), &own) == 0 && own.st_uid == geteuid()) {
        ShareWithWritersOf(file, status);
        if (!writable) {
            if (Descriptor reopened = OpenFile(opened, kNameInFolder, O_RDWR)) {
                file = std::move(reopened);
                writable = true;
            } else {
                refusal = errno;
            }
        }
    }
    if (writable)
        return LockFile(std::move(file), true);
    unfit = WhyUnfit(folder, opened, "write", refusal);
    if (!file)
        return std::nullopt;
    return LockFile(std::move(file), false);
}

std::vector<LockFile> LockFile::ForFolder(const fs::path& folder)
{
    std::vector<LockFile> files;
    const std::string name = NameFor(folder);
    if (name.empty())
        return files;
    for (const Descriptor& own : UsersPrivateFolders()) {
        if (Descriptor file = OpenFile(own, name.c_str(), O_RDWR | O_CREAT, kOwnerOnly))
            files.push_back(LockFile(std::move(file), true));
    }
    return files;
}

// A file that cannot be locked here, as on a network folder without locks, is no lock at all. One
// that is contended but shows no lock was let go of in between, or is held where this process
// cannot see it. One that only looks takes the lock for reading, which keeps out every start that
// writes, and shares it with others that only look.
LockFile::Outcome LockFile::TryLock()
{
    for (int attempt = 1;; ++attempt) {
        struct flock whole = kWholeFile;
        if (!m_writable)
            whole.l_type = F_RDLCK;
        if (fcntl(m_file.Get(), F_SETLK, &whole) == 0) {
            MakeRoomToCount();
            return Outcome::Taken;
        }
        switch (errno) {
        case EINTR:
            continue;
        case ENOLCK:
        case EINVAL:
        case EOPNOTSUPP:
        case ENOSYS:
            return Outcome::Unavailable;
        }
        switch (Query().l_type) {
        case F_WRLCK:
            return Outcome::Held;
        case F_RDLCK:
            if (m_writable)
                return Outcome::Read;
        }
        if (attempt == kAttempts)
            return Outcome::Held;
        std::this_thread::sleep_for(kBetweenAttempts);
    }
}

std::optional<std::uint64_t> LockFile::Answers() const
{
    std::uint64_t count = 0;
    if (ReadCount(m_file, count) != sizeof count)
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
    const std::uint64_t none = 0;
    while (pwrite(m_file.Get(), &none, sizeof none, 0) < 0 && errno == EINTR) {
    }
}

int LockFile::CountAnswer()
{
    if (!m_writable)
        return 0;
    std::uint64_t count = 0;
    const ssize_t read = ReadCount(m_file, count);
    if (read < 0)
        return errno;
    const std::uint64_t next = read == sizeof count ? count + 1 : 1;
    ssize_t written = 0;
    while ((written = pwrite(m_file.Get(), &next, sizeof next, 0)) < 0 && errno == EINTR)
        continue;
    if (written < 0)
        return errno;
    return written == sizeof next ? 0 : ENOSPC;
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

} // namespace platform
