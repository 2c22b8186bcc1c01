#include "platform/kernel/instance_lock.h"

#include "platform/kernel/instance_lines.h"
#include "platform/kernel/instance_lock_files.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

namespace platform {
namespace {

// A main loop that runs answers as soon as it is scheduled, even on a loaded machine, and the
// person who started the program should hear soon why nothing came forward.
constexpr std::chrono::milliseconds kTimeToAnswer{1000};
constexpr std::chrono::microseconds kFirstPause{100};
constexpr std::chrono::microseconds kLongestPause{50'000};

constexpr int kAttempts = 5;
constexpr std::chrono::milliseconds kBetweenAttempts{2};

bool CanBeAsked(const FoundHolder& found)
{
    switch (found.kind) {
    case FoundHolder::Kind::Instance:
        break;
    case FoundHolder::Kind::Reader:
    case FoundHolder::Kind::LetGo:
        return false;
    }
    switch (found.owner.kind) {
    case ProcessOwner::Kind::ThisUser:
        return true;
    case ProcessOwner::Kind::AnotherUser:
    case ProcessOwner::Kind::HiddenByProc:
    case ProcessOwner::Kind::Unknown:
        return false;
    }
    return false;
}

struct Count {
    const LockFile* file;
    std::uint64_t before;
};

} // namespace

InstanceLock::Holder::Holder(pid_t id, std::vector<LockFile> held)
    : files(std::move(held)), process(id, [this, id] { return files.front().Holder() == id; })
{
}

// What holds the lock, unless it is an instance that can be asked to come forward, may let go of
// it the next moment, leaving it free.
bool InstanceLock::HeldByAnother()
{
    if (Holds())
        return false;
    for (int attempt = 1;; ++attempt) {
        if (!TryLock())
            return false;
        if (CanBeAsked(m_found) || attempt == kAttempts)
            return true;
        std::this_thread::sleep_for(kBetweenAttempts);
    }
}

bool InstanceLock::RaiseHolder()
{
    if (Holds())
        return false;
    if (!CanBeAsked(m_found)) {
        SayNotAsked(m_dataFolder, m_found);
        return false;
    }
    const Raising raising = Raise();
    switch (raising.outcome) {
    case Raising::Outcome::CameForward:
    case Raising::Outcome::Untold:
        return true;
    case Raising::Outcome::Ended:
    case Raising::Outcome::Refused:
    case Raising::Outcome::Stopped:
    case Raising::Outcome::Deaf:
        break;
    }
    SayDidNotComeForward(m_dataFolder, m_found.id, raising);
    return false;
}

// The start that asked reads the count of the file whose lock it found held, and hears the answer
// in any of the files that it counted.
void InstanceLock::Answer()
{
    if (!Holds())
        return;
    int failure = 0;
    bool counted = false;
    for (LockFile& file : m_locks) {
        if (!file.CanCount())
            continue;
        if (const int error = file.CountAnswer())
            failure = error;
        else
            counted = true;
    }
    if (!counted && failure != 0 && !std::exchange(m_answerFailed, true))
        SayCannotTellTheStart(failure);
}

bool InstanceLock::Holds() const
{
    return !m_locks.empty() && m_lockedBy == getpid();
}

// Takes every lock that can be had, and gives whether another holds one of them. Those that a
// forked process inherits are not its own, and closing one later would drop the locks that it
// takes on the same files, so they go first, and so does the holder found before.
bool InstanceLock::TryLock()
{
    m_locks.clear();
    m_holder.reset();
    m_found = {};
    LockFiles files = LockFilesFor(m_dataFolder);
    if (files.unfit && !std::exchange(m_unfitSaid, true))
        SayUnfit(m_dataFolder, *files.unfit);

    std::vector<LockFile> taken;
    for (auto file = files.inOrder.begin(); file != files.inOrder.end(); ++file) {
        switch (file->TryLock()) {
        case LockFile::Outcome::Taken:
            taken.push_back(std::move(*file));
            break;
        case LockFile::Outcome::Unavailable:
            break;
        case LockFile::Outcome::Held:
        case LockFile::Outcome::LetGo:
            m_found = FindHolder(FoundHolder::Kind::Instance, file, files.inOrder.end());
            return true;
        case LockFile::Outcome::HeldForReading:
            m_found = FindHolder(FoundHolder::Kind::Reader, file, files.inOrder.end());
            return true;
        }
    }
    if (taken.empty())
        return false;
    m_locks = std::move(taken);
    m_lockedBy = getpid();
    return false;
}

// What is read of the holder is its own if it still holds the lock afterwards.
FoundHolder InstanceLock::FindHolder(FoundHolder::Kind kind, std::vector<LockFile>::iterator held,
                                     std::vector<LockFile>::iterator end)
{
    const pid_t id = held->Holder();
    if (id == 0)
        return {.kind = kind};
    std::vector<LockFile> files;
    files.push_back(std::move(*held));
    std::for_each(held + 1, end, [&files, id](LockFile& other) {
        if (other.Holder() == id)
            files.push_back(std::move(other));
    });
    const OtherProcess& holder = m_holder.emplace(id, std::move(files)).process;
    const ProcessOwner owner = holder.ReadOwner();
    if (!holder.Runs())
        return {.kind = FoundHolder::Kind::LetGo, .id = id};
    return {.kind = kind, .id = id, .owner = owner};
}

// An instance found to be this user's can still end before the signal reaches it. Its listener
// takes the signal at once even where its main loop is stuck, and one that ignores the signal
// never has it waiting, so only the main loop's answer, a count in any of its lock files that has
// room for one, tells.
Raising InstanceLock::Raise() const
{
    const OtherProcess& holder = m_holder->process;
    std::vector<Count> counts;
    for (const LockFile& file : m_holder->files) {
        if (const std::optional<std::uint64_t> before = file.Answers())
            counts.push_back({&file, *before});
    }
    const OtherProcess::Signalled signalled = holder.Signal(kRaiseSignal);
    switch (signalled.delivery) {
    case OtherProcess::Delivery::Sent:
        break;
    case OtherProcess::Delivery::Ended:
        return {Raising::Outcome::Ended};
    case OtherProcess::Delivery::Refused:
        return {Raising::Outcome::Refused, signalled.refusal};
    }
    if (counts.empty())
        return {Raising::Outcome::Untold};
    const auto moved = [](const Count& count) { return count.file->Answers() != count.before; };
    const auto deadline = std::chrono::steady_clock::now() + kTimeToAnswer;
    for (auto pause = kFirstPause;; pause = std::min(pause * 2, kLongestPause)) {
        if (std::ranges::any_of(counts, moved))
            return {Raising::Outcome::CameForward};
        if (!holder.Runs())
            return {Raising::Outcome::Ended};
        if (std::chrono::steady_clock::now() >= deadline)
            return {holder.IsStopped() ? Raising::Outcome::Stopped : Raising::Outcome::Deaf};
        std::this_thread::sleep_for(pause);
    }
}

} // namespace platform
