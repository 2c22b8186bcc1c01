#include "platform/kernel/instance_lock_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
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

// A file opened, or why not. Something other than a regular file is refused with no reason, since
// what it is tells why.
struct Opened {
    Descriptor file;
    int refusal = 0;
};

// Something other than a file may stand in its place, and opening a pipe would wait.
Opened OpenFile(const Descriptor& folder, const char* name, int flags, mode_t mode = 0)
{
    Descriptor file(
        openat(folder.Get(), name, flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, mode));
    if (!file)
        return {{}, errno};
    struct stat status {};
    if (fstat(file.Get(), &status) != 0)
        return {{}, errno};
    if (!S_ISREG(status.st_mode))
        return {};
    return {std::move(file)};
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

// Empty where no ancestor of the folder can be looked at.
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

std::vector<LockFile> UsersOwnFiles(const fs::path& dataFolder)
{
    std::vector<LockFile> files;
    const std::string name = NameFor(dataFolder);
    if (name.empty())
        return files;
    for (const Descriptor& own : UsersPrivateFolders()) {
        if (Opened file = OpenFile(own, name.c_str(), O_RDWR | O_CREAT, kOwnerOnly); file.file)
            files.emplace_back(std::move(file.file), true);
    }
    return files;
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

bool IsOwn(const Descriptor& file)
{
    struct stat status {};
    return file && fstat(file.Get(), &status) == 0 && status.st_uid == geteuid();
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

UnfitLockFile::Kind KindOf(mode_t mode)
{
    using Kind = UnfitLockFile::Kind;
    if (S_ISREG(mode))
        return Kind::File;
    if (S_ISDIR(mode))
        return Kind::Folder;
    if (S_ISLNK(mode))
        return Kind::Link;
    if (S_ISFIFO(mode))
        return Kind::Pipe;
    if (S_ISSOCK(mode))
        return Kind::Socket;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Kind::Device;
    return Kind::Other;
}

// None where nothing is there.
std::optional<UnfitLockFile> WhatStandsAt(const fs::path& folder, const Descriptor& opened,
                                          UnfitLockFile::Access access, int refusal)
{
    UnfitLockFile unfit{.path = folder / kNameInFolder, .access = access, .refusal = refusal};
    struct stat status {};
    if (fstatat(opened.Get(), kNameInFolder, &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        unfit.kind = UnfitLockFile::Kind::Unseen;
        unfit.refusal = errno;
        return unfit;
    }
    unfit.kind = KindOf(status.st_mode);
    unfit.owner = status.st_uid;
    return unfit;
}

struct FoldersFile {
    std::optional<LockFile> file;
    std::optional<UnfitLockFile> unfit;
};

// As through a read-only bind mount of a folder that another path writes.
FoldersFile ThroughReadOnlyMount(const fs::path& folder, const Descriptor& opened)
{
    Opened file = OpenFile(opened, kNameInFolder, O_RDONLY);
    if (file.file)
        return {LockFile(std::move(file.file), false)};
    return {std::nullopt, WhatStandsAt(folder, opened, UnfitLockFile::Access::Read, file.refusal)};
}

// The user's own file is given back the mode that it was made with, so that no other user keeps a
// way to open it, and so that one which lost its write permission is not only looked at, which
// would let two starts run.
FoldersFile InWritableFolder(const fs::path& folder, const Descriptor& opened,
                             const struct stat& status)
{
    if (Opened made = OpenFile(opened, kNameInFolder, O_RDWR | O_CREAT | O_EXCL, kOwnerOnly);
        made.file) {
        ShareWithWritersOf(made.file, status);
        return {LockFile(std::move(made.file), true)};
    }
    Opened writing = OpenFile(opened, kNameInFolder, O_RDWR);
    Opened reading = writing.file ? Opened{} : OpenFile(opened, kNameInFolder, O_RDONLY);
    Descriptor& file = writing.file ? writing.file : reading.file;
    if (IsOwn(file)) {
        ShareWithWritersOf(file, status);
        if (!writing.file)
            writing = OpenFile(opened, kNameInFolder, O_RDWR);
    }
    if (writing.file)
        return {LockFile(std::move(writing.file), true)};
    FoldersFile found{
        .unfit = WhatStandsAt(folder, opened, UnfitLockFile::Access::Write, writing.refusal)};
    if (reading.file)
        found.file.emplace(std::move(reading.file), false);
    return found;
}

// None where this user may not write the folder.
FoldersFile InDataFolder(const fs::path& folder)
{
    const Descriptor opened = OpenFolder(AT_FDCWD, folder.c_str());
    struct stat status {};
    if (!opened || fstat(opened.Get(), &status) != 0)
        return {};
    if (faccessat(opened.Get(), ".", W_OK | X_OK, AT_EACCESS) == 0)
        return InWritableFolder(folder, opened, status);
    if (errno == EROFS && MayWrite(status))
        return ThroughReadOnlyMount(folder, opened);
    return {};
}

} // namespace

LockFiles LockFilesFor(const fs::path& dataFolder)
{
    std::error_code ignored;
    fs::create_directories(dataFolder, ignored);
    LockFiles files{.inOrder = UsersOwnFiles(dataFolder)};
    FoldersFile shared = InDataFolder(dataFolder);
    if (shared.file)
        files.inOrder.push_back(std::move(*shared.file));
    files.unfit = std::move(shared.unfit);
    return files;
}

} // namespace platform
