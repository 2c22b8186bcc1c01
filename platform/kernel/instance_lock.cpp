#include "platform/kernel/instance_lock.h"

#include "platform/kernel/report.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
namespace {

Descriptor OpenProcess(pid_t process)
{
    return Descriptor(static_cast<int>(syscall(SYS_pidfd_open, process, 0)));
}

bool Signal(const Descriptor& process, int signal)
{
    return syscall(SYS_pidfd_send_signal, process.Get(), signal, nullptr, 0) == 0;
}

bool IsAlive(const Descriptor& process)
{
    return Signal(process, 0) || errno == EPERM;
}

// Its real and effective user are both this process's effective one. Nothing where that cannot be
// read, as where the processes shown are those of another namespace.
std::optional<bool> IsOfThisUser(pid_t process)
{
    std::error_code unreadable;
    if (std::filesystem::read_symlink("/proc/self", unreadable) != std::to_string(getpid()))
        return std::nullopt;
    const Descriptor file(
        open(("/proc/" + std::to_string(process) + "/status").c_str(), O_RDONLY | O_CLOEXEC));
    if (!file)
        return std::nullopt;
    std::string status(4096, '\0');
    const ssize_t length = read(file.Get(), status.data(), status.size());
    status.resize(length > 0 ? static_cast<std::size_t>(length) : 0);

    constexpr std::string_view kUsers = "\nUid:";
    const std::size_t start = status.find(kUsers);
    if (start == std::string::npos)
        return std::nullopt;
    const char* next = status.data() + start + kUsers.size();
    const char* const end = status.data() + status.size();
    for (int user = 0; user < 2; ++user) {
        while (next < end && (*next == '\t' || *next == ' '))
            ++next;
        uid_t id = 0;
        const auto [after, error] = std::from_chars(next, end, id);
        if (error != std::errc{})
            return std::nullopt;
        if (id != geteuid())
            return false;
        next = after;
    }
    return true;
}

} // namespace

bool InstanceLock::HeldByAnother()
{
    if (Holds())
        return false;
    // A holder that cannot be asked to come forward may have just ended, leaving the lock free.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (TryLock() != LockFile::Outcome::Held)
            return false;
        if (m_reach == Reach::Raisable)
            return true;
    }
    return true;
}

// A holder found to be raisable can still end before the signal reaches it.
bool InstanceLock::RaiseHolder() const
{
    if (Holds())
        return false;
    if (m_reach == Reach::Raisable && Signal(m_holder, kRaiseSignal))
        return true;
    ReportLine(WhyNotRaised(m_reach == Reach::Raisable ? Reach::Ended : m_reach));
    return false;
}

std::string InstanceLock::WhyNotRaised(Reach reach) const
{
    const std::string folder = m_dataFolder.string();
    switch (reach) {
    case Reach::OtherUser:
        return "another user's instance runs on " + folder +
               ", so this one does not start, and that one is not asked to come forward";
    case Reach::Reader:
        return (m_holderId ? "process " + std::to_string(m_holderId)
                           : "a process out of this one's sight") +
               " holds the lock on " + folder +
               " for reading, so this one does not start, and no instance is there to come forward";
    case Reach::Ended:
        return "the instance that ran on " + folder + " ended as it was to come forward; " +
               "start again";
    default:
        return "an instance runs on " + folder +
               " out of this one's sight, as in a sandbox of its own, so it cannot be brought to "
               "the front";
    }
}

bool InstanceLock::Holds() const
{
    return !m_locks.empty() && m_lockedBy == getpid();
}

// The user's own locks hold for every path to the folder, and the folder's own for every user and
// namespace that can write it. The folder is made first, since the user's locks are named after it.
LockFile::Outcome InstanceLock::TryLock()
{
    // Those that a forked process inherits are not its own, and closing one later would drop the
    // locks that it takes on the same files.
    m_locks.clear();
    std::error_code ignored;
    std::filesystem::create_directories(m_dataFolder, ignored);
    std::vector<LockFile> files = LockFile::ForFolder(m_dataFolder);
    if (std::optional<LockFile> shared = LockFile::InFolder(m_dataFolder))
        files.push_back(std::move(*shared));

    std::vector<LockFile> taken;
    for (LockFile& file : files) {
        switch (file.TryLock()) {
        case LockFile::Outcome::Taken:
            taken.push_back(std::move(file));
            break;
        case LockFile::Outcome::Held:
            FindHolder(file);
            return LockFile::Outcome::Held;
        case LockFile::Outcome::Read:
            m_holder = Descriptor();
            m_holderId = file.Holder();
            m_reach = Reach::Reader;
            return LockFile::Outcome::Held;
        case LockFile::Outcome::Unavailable:
            break;
        }
    }
    if (taken.empty())
        return LockFile::Outcome::Unavailable;
    m_locks = std::move(taken);
    m_lockedBy = getpid();
    return LockFile::Outcome::Taken;
}

// Once the holder is open, no other process can take its place under its id. It is still the
// holder if the lock is still held by that id, and what was read of it is its own if it is still
// there afterwards.
void InstanceLock::FindHolder(const LockFile& file)
{
    m_holder = Descriptor();
    const pid_t holder = file.Holder();
    if (holder == 0) {
        m_reach = Reach::OutOfSight;
        return;
    }
    Descriptor process = OpenProcess(holder);
    if (!process || file.Holder() != holder) {
        m_reach = Reach::Ended;
        return;
    }
    const std::optional<bool> ofThisUser = IsOfThisUser(holder);
    if (!IsAlive(process))
        m_reach = Reach::Ended;
    else if (!ofThisUser)
        m_reach = Reach::OutOfSight;
    else if (!*ofThisUser)
        m_reach = Reach::OtherUser;
    else {
        m_holder = std::move(process);
        m_reach = Reach::Raisable;
    }
}

} // namespace platform
