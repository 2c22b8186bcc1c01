/*
 * Watches and signals one other process by its id and, where the kernel allows, through a pidfd
 * opened in the constructor. Runs and Signal use the pidfd when there is one, and the id together
 * with the caller's callback otherwise. ReadOwner and IsStopped parse the status file in /proc by
 * id, and only after ProcIsOurs has shown that /proc numbers processes as this process does.
 */
#include "platform/kernel/other_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace platform {
namespace {

// Where the processes that /proc shows are this process's namespace's.
bool ProcIsOurs()
{
    // A failed read gives an empty path, which equals no process id, so a missing /proc counts as
    // not ours.
    std::error_code unreadable;
    return std::filesystem::read_symlink("/proc/self", unreadable) == std::to_string(getpid());
}

// None where /proc does not show it.
std::optional<std::string> StatusOf(pid_t process)
{
    const Descriptor file(
        open(("/proc/" + std::to_string(process) + "/status").c_str(), O_RDONLY | O_CLOEXEC));
    if (!file)
        return std::nullopt;
    // A longer status is cut off here, which leaves State and Uid whole, as both stand near its
    // top.
    std::string status(4096, '\0');
    const ssize_t length = read(file.Get(), status.data(), status.size());
    if (length <= 0)
        return std::nullopt;
    status.resize(static_cast<std::size_t>(length));
    return status;
}

// The value of a line of the status, after the blanks that follow its name, as "\nUid:".
std::string_view Field(std::string_view status, std::string_view name)
{
    // The newline in the name ties the match to the start of a line; the very first line can
    // therefore not be found.
    const std::size_t line = status.find(name);
    if (line == std::string_view::npos)
        return {};
    std::string_view value = status.substr(line + name.size());
    value = value.substr(0, value.find('\n'));
    // A value of blanks alone gives npos, which substr would throw on; min turns it into the empty
    // text.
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
        // from_chars skips no blanks, hence the step over them below. "1000\t0\t0\t0" gives 1000
        // and 0, and the other two ids stay unread. A missing field fails at the first id.
        const auto [after, error] = std::from_chars(next, end, id);
        if (error != std::errc{})
            return std::nullopt;
        next = std::find_if(after, end, [](char blank) { return blank != '\t' && blank != ' '; });
    }
    return ids;
}

} // namespace

OtherProcess::OtherProcess(pid_t id, std::function<bool()> idIsStillIts)
    : m_id(id), m_idIsStillIts(std::move(idIsStillIts)),
      m_opened(static_cast<int>(syscall(SYS_pidfd_open, id, 0)))
{
}

// The opened process becomes readable when it ends.
bool OtherProcess::Runs() const
{
    pollfd ending{.fd = m_opened.Get(), .events = POLLIN};
    // The callback is asked even with the process opened, as the id could have passed to another
    // before the constructor opened it. A poll without waiting gives 0 until the process ends.
    return m_idIsStillIts() && (!m_opened || poll(&ending, 1, 0) == 0);
}

ProcessOwner OtherProcess::ReadOwner() const
{
    if (!ProcIsOurs())
        return {};
    const std::optional<std::string> status = StatusOf(m_id);
    if (!status)
        return {.kind = ProcessOwner::Kind::HiddenByProc};
    const auto users = UsersOf(*status);
    if (!users)
        return {};
    const auto [real, effective] = *users;
    const uid_t user = geteuid();
    if (real == user && effective == user)
        return {.kind = ProcessOwner::Kind::ThisUser};
    // For user 1000, a process with real user 1000 and effective user 0 is reported as 0, and so
    // is one with the two swapped.
    return {.kind = ProcessOwner::Kind::AnotherUser, .user = effective != user ? effective : real};
}

bool OtherProcess::IsStopped() const
{
    const std::optional<std::string> status = ProcIsOurs() ? StatusOf(m_id) : std::nullopt;
    const std::string_view state = status ? Field(*status, "\nState:") : std::string_view();
    // Linux shows T for a process stopped by a signal and t for one stopped by a tracer. An
    // unreadable status leaves the text empty and so counts as not stopped.
    return state.starts_with('T') || state.starts_with('t');
}

OtherProcess::Signalled OtherProcess::Signal(int signal) const
{
    if (m_opened) {
        if (syscall(SYS_pidfd_send_signal, m_opened.Get(), signal, nullptr, 0) == 0)
            return {Delivery::Sent};
        const int refusal = errno;
        if (refusal == ESRCH)
            return {Delivery::Ended};
        // ENOSYS and EPERM may concern the call and not the target, so they go on to kill, which
        // reports a real lack of permission again.
        if (refusal != ENOSYS && refusal != EPERM)
            return {Delivery::Refused, refusal};
    }
    // Asked right before kill, which goes by the bare id and would reach whichever process bears
    // it.
    if (!Runs())
        return {Delivery::Ended};
    if (kill(m_id, signal) == 0)
        return {Delivery::Sent};
    const int refusal = errno;
    return refusal == ESRCH ? Signalled{Delivery::Ended} : Signalled{Delivery::Refused, refusal};
}

} // namespace platform
