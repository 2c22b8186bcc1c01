/*
 * Words the lines that tell a user why a start did not bring another instance forward, or why a
 * lock file cannot be used. The Say functions choose a case from the facts they are given and pass
 * one finished line to ReportLine, or none where there is nothing to tell. The helpers return
 * fragments that bring their own spaces and commas, so a change to one has to be read within the
 * sentences that join it.
 */
#include "platform/kernel/instance_lines.h"

#include "platform/kernel/report.h"
#include "platform/kernel/user_names.h"

#include <cerrno>
#include <string>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Begins with a comma because it is appended to a complete clause about the other process.
constexpr const char* kNeitherRuns =
    ", so this one does not start, and that one is not asked to come forward";

std::string Because(int error)
{
    return std::generic_category().message(error);
}

std::string WhoHolds(pid_t id)
{
    // An id of 0 means that the holder's process could not be identified.
    return id != 0 ? "process " + std::to_string(id) : "a process out of this one's sight";
}

const char* KindOf(UnfitLockFile::Kind kind)
{
    switch (kind) {
    case UnfitLockFile::Kind::File:
        return "a file";
    case UnfitLockFile::Kind::Folder:
        return "a folder";
    case UnfitLockFile::Kind::Link:
        return "a symbolic link";
    case UnfitLockFile::Kind::Pipe:
        return "a named pipe";
    case UnfitLockFile::Kind::Socket:
        return "a socket";
    case UnfitLockFile::Kind::Device:
        return "a device";
    case UnfitLockFile::Kind::Other:
    // Unseen shares the vague wording to complete the switch; WhatStands returns before asking for
    // its kind.
    case UnfitLockFile::Kind::Unseen:
        break;
    }
    return "something other than a file";
}

const char* AccessOf(UnfitLockFile::Access access)
{
    switch (access) {
    case UnfitLockFile::Access::Read:
        return "read";
    case UnfitLockFile::Access::Write:
        break;
    }
    return "write";
}

// What stands at the file's place and whose it is, as the user who would remove it needs to know.
std::string WhatStands(const UnfitLockFile& unfit)
{
    const std::string file = unfit.path.string();
    // Nothing is known about an unseen file's kind or owner, so the line gives just the reason for
    // the refusal.
    if (unfit.kind == UnfitLockFile::Kind::Unseen)
        return "cannot look at " + file + " (" + Because(unfit.refusal) + ")";
    std::string what = file + " is " + KindOf(unfit.kind) + " owned by " + NameOfUser(unfit.owner);
    // For anything but a regular file, its kind is already the reason, so no access is mentioned.
    if (unfit.kind != UnfitLockFile::Kind::File)
        return what;
    const char* access = AccessOf(unfit.access);
    // These refusals, and 0 for no error code, are worded as missing permission, which the owner's
    // name before them helps to explain. Other errors, such as EIO, are spelled out in brackets
    // instead.
    if (unfit.refusal == EACCES || unfit.refusal == EPERM || unfit.refusal == 0)
        return what + " that this user may not " + access;
    return what + " that cannot be opened to " + access + " (" + Because(unfit.refusal) + ")";
}

std::string Whose(const ProcessOwner& owner)
{
    switch (owner.kind) {
    case ProcessOwner::Kind::AnotherUser:
        return " of another user (" + NameOfUser(owner.user) + ")";
    case ProcessOwner::Kind::HiddenByProc:
        // The commas on both sides fit it between the holder and the verb: "process 41, whose user
        // /proc does not show, holds the lock on".
        return ", whose user /proc does not show,";
    case ProcessOwner::Kind::ThisUser:
    case ProcessOwner::Kind::Unknown:
        break;
    }
    // The user's own process and one of unknown owner get no addition, so the sentence runs
    // straight on to the verb.
    return {};
}

// `how` is empty for a lock held for writing.
std::string Holds(const fs::path& dataFolder, const FoundHolder& found, const char* how)
{
    // With " for reading" and no owner to name, process 41 gives "process 41 holds the lock on",
    // the folder, "for reading", and then the closing clause.
    return WhoHolds(found.id) + Whose(found.owner) + " holds the lock on " + dataFolder.string() +
           how + kNeitherRuns;
}

std::string Ended(const fs::path& dataFolder)
{
    // Shared by both ways of losing the other instance: its lock was let go before it was asked,
    // or it ended afterwards. Starting again is the advice because nothing holds the folder any
    // longer.
    return "the instance that ran on " + dataFolder.string() +
           " ended as it was to come forward; start again";
}

std::string NotAskedInstance(const fs::path& dataFolder, const FoundHolder& found)
{
    switch (found.owner.kind) {
    case ProcessOwner::Kind::ThisUser:
        // An empty result tells SayNotAsked to report nothing.
        return {};
    case ProcessOwner::Kind::AnotherUser:
        return "another user's instance runs on " + dataFolder.string() + kNeitherRuns;
    case ProcessOwner::Kind::HiddenByProc:
        // The lock gave its id, so it runs in this process namespace, hidden only by /proc.
        return Holds(dataFolder, found, "");
    case ProcessOwner::Kind::Unknown:
        break;
    }
    // Reached for an unknown owner. No process id is given, as the instance is described as out of
    // sight.
    return "an instance runs on " + dataFolder.string() +
           " out of this one's sight, as in a sandbox of its own, so it cannot be brought to the "
           "front";
}

} // namespace

void SayUnfit(const fs::path& dataFolder, const UnfitLockFile& unfit)
{
    // The path in the first half is the lock file's, while the second names the data folder it
    // stands for.
    ReportLine(WhatStands(unfit) + ", so it cannot hold the lock on " + dataFolder.string() +
               ", and until it is removed another start may run beside this one");
}

void SayNotAsked(const fs::path& dataFolder, const FoundHolder& found)
{
    switch (found.kind) {
    case FoundHolder::Kind::Instance:
        if (const std::string line = NotAskedInstance(dataFolder, found); !line.empty())
            ReportLine(line);
        return;
    case FoundHolder::Kind::Reader:
        // A reader is not treated as an instance, so the line names the process and says how it
        // holds the lock.
        ReportLine(Holds(dataFolder, found, " for reading"));
        return;
    case FoundHolder::Kind::LetGo:
        ReportLine(Ended(dataFolder));
        return;
    }
}

void SayDidNotComeForward(const fs::path& dataFolder, pid_t instance, const Raising& raising)
{
    const std::string named = "the instance that runs on " + dataFolder.string() + " (process " +
                              std::to_string(instance) + ")";
    switch (raising.outcome) {
    // Both outcomes are silent: one is a success, and for the other no line is written.
    case Raising::Outcome::CameForward:
    case Raising::Outcome::Untold:
        return;
    case Raising::Outcome::Ended:
        ReportLine(Ended(dataFolder));
        return;
    case Raising::Outcome::Refused:
        // The refusal is an error number and is read for this outcome alone.
        ReportLine(named + " cannot be asked to come forward: " + Because(raising.refusal));
        return;
    case Raising::Outcome::Stopped:
        ReportLine(named + " is stopped, so it did not come forward");
        return;
    case Raising::Outcome::Deaf:
        ReportLine(named + " did not come forward in time");
        return;
    }
}

void SayCannotTellTheStart(int failure)
{
    // The failure is an error number too, and it concerns the reply: coming forward itself has
    // worked.
    ReportLine("this instance came forward but cannot tell the start that asked it to: " +
               Because(failure));
}

} // namespace platform
