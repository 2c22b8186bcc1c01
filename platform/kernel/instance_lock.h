// Keeps one process to a data folder, and brings the one that runs to the front when another
// starts. The program never names the lock: the start-up looks for a running main window by a class
// that it has not registered yet, and FindWindowW, asked for a class that this process has not
// registered, takes the lock or finds its holder, whose window it gives back as a foreign window.
// SetForegroundWindow on that window asks the holder to come forward, and the holder's input queue
// answers once it has. Only a process of this user that holds the lock is ever asked. Which files
// hold the lock is in instance_lock_files.h, and every line that the lock says on standard error in
// instance_lines.cpp.
#pragma once

#include "platform/kernel/lock_file.h"
#include "platform/kernel/other_process.h"
#include "platform/kernel/service.h"

#include <csignal>
#include <filesystem>
#include <optional>
#include <vector>

namespace platform {

// Asks an instance to come to the front. A process that does not listen for it ignores it.
constexpr int kRaiseSignal = SIGURG;

// What holds the lock that a start could not take.
struct FoundHolder {
    // A `Reader` holds it only for reading, which keeps out every start. One that `LetGo` ended,
    // or let go of the lock, as it was found.
    enum class Kind { Instance, Reader, LetGo };

    // As found of one out of sight: as in another process namespace, or before anything is found.
    Kind kind = Kind::Instance;
    pid_t id = 0;
    ProcessOwner owner;
};

// How asking this user's instance to come forward went. It is `Untold` where none of its lock files
// has room for the count of its answers, so that nothing can tell, and it is taken to have come.
struct Raising {
    enum class Outcome { CameForward, Untold, Ended, Refused, Stopped, Deaf };

    Outcome outcome;
    int refusal = 0;
};

class InstanceLock : public Service<InstanceLock> {
public:
    explicit InstanceLock(std::filesystem::path dataFolder) : m_dataFolder(std::move(dataFolder)) {}

    // Takes the lock if it is free, and otherwise finds what holds it; a lock that cannot be had at
    // all is nobody's. Nothing is taken before the first call, so a process that never asks keeps
    // no other from starting.
    bool HeldByAnother();

    // Asks the instance that HeldByAnother found to come to the front, and waits a little for it to
    // answer. Where it cannot be asked, or does not answer, says why in one line.
    bool RaiseHolder();

    // Answers the start that asked this instance to come to the front, once it has.
    void Answer();

private:
    // The process found holding a lock, and the files whose lock it holds, in any of which it
    // counts its answer. Without the process opened, it is known by its id while the lock that it
    // was found by is still held by that id.
    struct Holder {
        Holder(pid_t id, std::vector<LockFile> held);
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;

        std::vector<LockFile> files;
        OtherProcess process;
    };

    bool Holds() const;
    bool TryLock();
    FoundHolder FindHolder(FoundHolder::Kind kind, std::vector<LockFile>::iterator held,
                           std::vector<LockFile>::iterator end);
    Raising Raise() const;

    const std::filesystem::path m_dataFolder;
    std::vector<LockFile> m_locks;
    // A forked process inherits the files but not the locks.
    pid_t m_lockedBy = 0;
    std::optional<Holder> m_holder;
    FoundHolder m_found;
    bool m_unfitSaid = false;
    bool m_answerFailed = false;
};

} // namespace platform
