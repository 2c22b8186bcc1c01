#include "platform/kernel/instance_lock.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Both programs must agree on the name, so the hash is one of fixed definition.
std::uint64_t Fnv1a(std::string_view bytes)
{
    std::uint64_t hash = 0xCBF2'9CE4'8422'2325;
    for (const unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 0x0000'0100'0000'01B3;
    }
    return hash;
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
    path = path.lexically_normal();
    return path.has_filename() ? path : path.parent_path();
}

std::string LockName(const fs::path& dataFolder)
{
    char digits[16];
    const std::uint64_t hash = Fnv1a(NormalPath(dataFolder).native());
    const auto end = std::to_chars(std::begin(digits), std::end(digits), hash, 16).ptr;
    return "solitaires/instance/" + std::string(digits, end);
}

struct AbstractAddress {
    explicit AbstractAddress(std::string_view name)
        : length(static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size()))
    {
        name.copy(address.sun_path + 1, sizeof address.sun_path - 1);
    }

    const sockaddr* Get() const { return reinterpret_cast<const sockaddr*>(&address); }

    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    socklen_t length;
};

} // namespace

InstanceLock::InstanceLock(const std::filesystem::path& dataFolder) : m_name(LockName(dataFolder))
{
    TryLock();
}

InstanceLock::~InstanceLock()
{
    if (m_socket >= 0)
        close(m_socket);
}

bool InstanceLock::HeldByAnother()
{
    return !Holds() && !TryLock() && errno == EADDRINUSE;
}

bool InstanceLock::RaiseHolder() const
{
    if (Holds())
        return false;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return false;
    const AbstractAddress holder(m_name);
    ucred credentials{};
    socklen_t size = sizeof credentials;
    // The process id is 0 when the holder lives in another namespace.
    const bool raised = connect(socket, holder.Get(), holder.length) == 0 &&
                        getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
                        credentials.pid > 0 && kill(credentials.pid, kRaiseSignal) == 0;
    close(socket);
    return raised;
}

void InstanceLock::ForgetRaises()
{
    if (!Holds())
        return;
    while (true) {
        const int connection = accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            return;
        close(connection);
    }
}

bool InstanceLock::Holds() const
{
    return m_socket >= 0 && m_holder == getpid();
}

// A socket that holds the name lives until its last copy closes, so one inherited by this process
// keeps the name taken and the bind below fails.
bool InstanceLock::TryLock()
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return false;
    const AbstractAddress name(m_name);
    if (bind(socket, name.Get(), name.length) != 0 || listen(socket, SOMAXCONN) != 0) {
        const int error = errno;
        close(socket);
        errno = error;
        return false;
    }
    m_socket = socket;
    m_holder = getpid();
    return true;
}

} // namespace platform
