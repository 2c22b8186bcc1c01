// Keeps one process to a data folder. The locks are files in folders of this user's alone, named
// after the data folder, and a file in the data folder where this user can write it, held only for
// reading through a path that cannot; they go with their process however that ends. Only a process
// of this user that holds a lock is ever asked to come to the front.
#pragma once

#include "platform/kernel/descriptor.h"
#include "platform/kernel/lock_file.h"
#include "platform/kernel/service.h"

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Asks an instance to come to the front. A process that does not listen for it ignores it.
constexpr int kRaiseSignal = SIGURG;

class InstanceLock : public Service<InstanceLock> {
public:
    explicit InstanceLock(std::filesystem::path dataFolder) : m_dataFolder(std::move(dataFolder)) {}

    // Takes the lock if it is free, and otherwise finds the instance that holds it; a lock that
    // cannot be had at all is nobody's. Nothing is taken before the first call, so a process that
    // never asks keeps no other from starting.
    bool HeldByAnother();

    // Asks the instance that HeldByAnother found to come to the front, and waits a little for it to
    // answer. Where it cannot be asked, or does not answer, says why in one line.
    bool RaiseHolder();

    // Answers the start that asked this instance to come to the front, once it has.
    void Answer();

private:
    enum class Reach { Raisable, OutOfSight, OtherUser, Reader, Ended, Refused, Stopped, Deaf };

    bool Holds() const;
    std::string WhyNotRaised(Reach reach) const;
    LockFile::Outcome TryLock();
    std::string WhoseReaderIs(const LockFile& file) const;
    void FindHolder(LockFile file, std::vector<LockFile> others);
    bool IsHolder() const;
    Reach Raise();
    int SendRaise() const;
    struct Count {
        const LockFile* file;
        std::uint64_t before;
    };
    Reach AwaitAnswer(const std::vector<Count>& counts) const;

    const std::filesystem::path m_dataFolder;
    std::vector<LockFile> m_locks;
    // A forked process inherits the file but not the lock.
    pid_t m_lockedBy = 0;
    std::optional<LockFile> m_held;   // the file whose lock another holds
    std::vector<LockFile> m_alsoHeld; // by the same holder, whose counts tell of its answer too
    pid_t m_holderId = 0;
    std::string m_readerIsOf; // whose a reader is, where it is not this user's
    Descriptor m_holder;      // the process, where it can be opened
    Reach m_reach = Reach::OutOfSight;
    int m_refusal = 0;
    bool m_answerFailed = false;
    bool m_unfitSaid = false;
};

} // namespace platform
