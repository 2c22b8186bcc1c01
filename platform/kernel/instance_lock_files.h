// Which files hold the lock on a data folder, in the order in which a start takes them, and why.
//
// First a file in each folder of this user's alone: the session's runtime folder, and one under the
// temporary folder, since a start from within the session and one from outside it may well see
// only one of them. Each is named after the data folder's device and node, so that it is one lock
// for every path to the folder, even one by which the folder cannot be written, and only this
// user's processes can hold it.
//
// Last the file in the data folder, `instance.lock`: one lock for everyone who can write the
// folder, whatever namespace they are in. Another user's instance, or a start through a read-only
// path that holds it only for reading, may hold this one, so it comes last: a start finds an
// instance of this user's that it can ask to come forward in the user's own files before it finds
// one here that it can only name.
#pragma once

#include "platform/kernel/lock_file.h"

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <vector>

namespace platform {

// What stands at the place of the data folder's lock file where it cannot hold the lock, and whose
// it is, as the user who would remove it needs to know.
struct UnfitLockFile {
    enum class Kind { File, Folder, Link, Pipe, Socket, Device, Other, Unseen };
    enum class Access { Read, Write };

    std::filesystem::path path;
    Kind kind = Kind::Other;
    uid_t owner = 0;
    // What a file there could not be opened for, and why; for `Unseen`, why it could not even be
    // looked at.
    Access access = Access::Write;
    int refusal = 0;
};

struct LockFiles {
    std::vector<LockFile> inOrder;
    std::optional<UnfitLockFile> unfit;
};

// Makes the data folder first, since the user's files are named after it; one that cannot be made
// is named after its nearest existing ancestor and the names below that. The folder's file is
// there only where this user may write the folder. Through a read-only mount of a folder that this
// user could otherwise write it is opened only for reading, and so is one there that this user may
// not write; each is then locked only for reading.
LockFiles LockFilesFor(const std::filesystem::path& dataFolder);

} // namespace platform
