#include "platform/kernel/instance_lock.h"

#include "platform/kernel/report.h"
#include "platform/kernel/user_names.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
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

Descriptor OpenProcess(pid_t process)
{
    return Descriptor(static_cast<int>(syscall(SYS_pidfd_open, process, 0)));
}

bool Signal(const Descriptor& process, int signal)
{
    return syscall(SYS_pidfd_send_signal, process.Get(), signal, nullptr, 0) == 0;
}

// The process's descriptor becomes readable when it ends.
bool IsAlive(const Descriptor& process)
{
    pollfd ending{.fd = process.Get(), .events = POLLIN};
    return poll(&ending, 1, 0) == 0;
}

// Empty where it cannot be read, as where the processes shown are those of another namespace.
// Where the processes that /proc shows are this process's namespace's.
bool ProcIsOurs()
{
    std::error_code unreadable;
    return std::filesystem::read_symlink("/proc/self", unreadable) == std::to_string(getpid());
}

std::string StatusOf(pid_t process)
{
    if (!ProcIsOurs())
        return {};
    const Descriptor file(
        open(("/proc/" + std::to_string(process) + "/status").c_str(), O_RDONLY | O_CLOEXEC));
    if (!file)
        return {};
    std::string status(4096, '\0');
    const ssize_t length = read(file.Get(), status.data(), status.size());
    status.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return status;
}

// The value of a line of the status, after the blanks that follow its name, as "\nUid:".
std::string_view Field(std::string_view status, std::string_view name)
{
    const std::size_t line = status.find(name);
    if (line == std::string_view::npos)
        return {};
    std::string_view value = status.substr(line + name.size());
    value = value.substr(0, value.find('\n'));
    return value.substr(std::min(value.find_first_not_of("\t "), value.size()));
}

// Its real and effective user.
std::optional<std::array<uid_t, 2>> UsersOf(std::string_view status)
{
    const std::string_view users = Field(status, "\nUid:");
    const char* next = users.data();
    const char* const end = users.data() + users.size();
    std::array<uid_t, 2> ids{};
    for (uid_t& id : ids) {
        const auto [after, error] = std::from_chars(next, end, id);
        if (error != std::errc{})
            return std::nullopt;
        next = std::find_if(after, end, [](char blank) { return blank != '\t' && blank != ' '; });
    }
    return ids;
}

// Its real and effective user are both this process's effective one.
std::optional<bool> IsOfThisUser(std::string_view status)
{
    const auto users = UsersOf(status);
    if (!users)
        return std::nullopt;
    return std::ranges::all_of(*users, [](uid_t user) { return user == geteuid(); });
}

bool IsStopped(std::string_view status)
{
    const std::string_view state = Field(status, "\nState:");
    return state.starts_with('T') || state.starts_with('t');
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

bool InstanceLock::RaiseHolder()
{
    if (Holds())
        return false;
    const Reach reach = m_reach == Reach::Raisable ? Raise() : m_reach;
    if (reach == Reach::Raisable)
        return true;
    ReportLine(WhyNotRaised(reach));
    return false;
}

std::string InstanceLock::WhyNotRaised(Reach reach) const
{
    const std::string folder = m_dataFolder.string();
    const std::string instance =
        "the instance that runs on " + folder + " (process " + std::to_string(m_holderId) + ")";
    switch (reach) {
    case Reach::OtherUser:
        return "another user's instance runs on " + folder +
               ", so this one does not start, and that one is not asked to come forward";
    case Reach::Reader:
        return (m_holderId ? "process " + std::to_string(m_holderId)
                           : "a process out of this one's sight") +
               m_readerIsOf + " holds the lock on " + folder +
               " for reading, so this one does not start, and that one is not asked to come "
               "forward";
    case Reach::Ended:
        return "the instance that ran on " + folder + " ended as it was to come forward; " +
               "start again";
    case Reach::Refused:
        return instance +
               " cannot be asked to come forward: " + std::generic_category().message(m_refusal);
    case Reach::Stopped:
        return instance + " is stopped, so it did not come forward";
    case Reach::Deaf:
        return instance + " did not come forward in time";
    default:
        return "an instance runs on " + folder +
               " out of this one's sight, as in a sandbox of its own, so it cannot be brought to "
               "the front";
    }
}

// The start that asked reads the count of the file whose lock it found held.
void InstanceLock::Answer()
{
    if (!Holds())
        return;
    // A start hears the answer in any file that was counted in.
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
        ReportLine("this instance came forward but cannot tell the start that asked it to: " +
                   std::generic_category().message(failure));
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
    std::string unfit;
    if (std::optional<LockFile> shared = LockFile::InFolder(m_dataFolder, unfit))
        files.push_back(std::move(*shared));
    if (!unfit.empty() && !std::exchange(m_unfitSaid, true))
        ReportLine(unfit + ", so it cannot hold the lock on " + m_dataFolder.string() +
                   ", and until it is removed another start may run beside this one");

    std::vector<LockFile> taken;
    for (auto file = files.begin(); file != files.end(); ++file) {
        switch (file->TryLock()) {
        case LockFile::Outcome::Taken:
            taken.push_back(std::move(*file));
            break;
        case LockFile::Outcome::Held:
            FindHolder(std::move(*file),
                       {std::make_move_iterator(file + 1), std::make_move_iterator(files.end())});
            return LockFile::Outcome::Held;
        case LockFile::Outcome::Read:
            m_holder = Descriptor();
            m_holderId = file->Holder();
            m_readerIsOf = WhoseReaderIs(*file);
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
// there afterwards. Where it cannot be opened, as on an old kernel or in a sandbox, only the lock
// tells that the id is still the holder's.
void InstanceLock::FindHolder(LockFile file, std::vector<LockFile> others)
{
    m_holder = Descriptor();
    m_alsoHeld.clear();
    m_holderId = file.Holder();
    if (m_holderId == 0) {
        m_reach = Reach::OutOfSight;
        return;
    }
    for (LockFile& other : others) {
        if (other.Holder() == m_holderId)
            m_alsoHeld.push_back(std::move(other));
    }
    m_holder = OpenProcess(m_holderId);
    const bool ended = m_holder ? file.Holder() != m_holderId : errno == ESRCH;
    m_held = std::move(file);
    if (ended) {
        m_reach = Reach::Ended;
        return;
    }
    const std::optional<bool> ofThisUser = IsOfThisUser(StatusOf(m_holderId));
    if (!IsHolder())
        m_reach = Reach::Ended;
    else if (!ofThisUser)
        m_reach = Reach::OutOfSight;
    else if (!*ofThisUser)
        m_reach = Reach::OtherUser;
    else
        m_reach = Reach::Raisable;
}

bool InstanceLock::IsHolder() const
{
    return m_holder ? IsAlive(m_holder) : m_held && m_held->Holder() == m_holderId;
}

// What was read of the reader is its own if the lock is still its own afterwards. Where /proc is
// this namespace's and hides it, as it hides another user's process or one that may not be
// looked into, whose it is cannot be told, and it is not to be taken for this user's.
std::string InstanceLock::WhoseReaderIs(const LockFile& file) const
{
    const std::string status = StatusOf(m_holderId);
    const auto users = UsersOf(status);
    if (m_holderId == 0 || file.Holder() != m_holderId)
        return {};
    if (users)
        return (*users)[1] == geteuid() ? "" : " of another user (" + NameOfUser((*users)[1]) + ")";
    return status.empty() && ProcIsOurs() ? ", whose user /proc does not show," : "";
}

// A holder found to be raisable can still end before the signal reaches it. It counts its answer
// in each file whose lock it holds, and any of those with room for the count can tell.
InstanceLock::Reach InstanceLock::Raise()
{
    std::vector<Count> counts;
    const auto note = [&counts](const LockFile& file) {
        if (const std::optional<std::uint64_t> before = file.Answers())
            counts.push_back({&file, *before});
    };
    note(*m_held);
    std::ranges::for_each(m_alsoHeld, note);
    m_refusal = SendRaise();
    if (m_refusal == ESRCH)
        return Reach::Ended;
    return m_refusal == 0 ? AwaitAnswer(counts) : Reach::Refused;
}

// Gives 0 where the signal went, and otherwise why not. Without the process open, its id is
// signalled only while the lock is still held by it, so that no process given the id since is.
int InstanceLock::SendRaise() const
{
    if (m_holder) {
        if (Signal(m_holder, kRaiseSignal))
            return 0;
        if (errno != ENOSYS && errno != EPERM)
            return errno;
    }
    if (!m_held || m_held->Holder() != m_holderId)
        return ESRCH;
    return kill(m_holderId, kRaiseSignal) == 0 ? 0 : errno;
}

// The listener of a holder takes the signal at once even where its main loop is stuck, and one
// that ignores the signal never has it waiting, so only the main loop's answer tells. Where no
// count can be read, nothing tells, and the holder is taken to have come forward.
InstanceLock::Reach InstanceLock::AwaitAnswer(const std::vector<Count>& counts) const
{
    if (counts.empty())
        return Reach::Raisable;
    const auto moved = [](const Count& count) { return count.file->Answers() != count.before; };
    const auto deadline = std::chrono::steady_clock::now() + kTimeToAnswer;
    for (auto pause = kFirstPause;; pause = std::min(pause * 2, kLongestPause)) {
        if (std::ranges::any_of(counts, moved))
            return Reach::Raisable;
        if (!IsHolder())
            return Reach::Ended;
        if (std::chrono::steady_clock::now() >= deadline)
            return IsStopped(StatusOf(m_holderId)) ? Reach::Stopped : Reach::Deaf;
        std::this_thread::sleep_for(pause);
    }
}

} // namespace platform
