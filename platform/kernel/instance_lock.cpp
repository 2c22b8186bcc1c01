#include "platform/kernel/instance_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

constexpr struct flock kWholeFile = {.l_type = F_WRLCK, .l_whence = SEEK_SET};

} // namespace

InstanceLock::InstanceLock(const std::filesystem::path& dataFolder)
{
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder, ignored);
    m_file = open((dataFolder / "instance.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC,
                  S_IRUSR | S_IWUSR);
    TryLock();
}

InstanceLock::~InstanceLock()
{
    if (m_file >= 0)
        close(m_file);
}

bool InstanceLock::HeldByAnother()
{
    return !TryLock() && (errno == EAGAIN || errno == EACCES);
}

bool InstanceLock::RaiseHolder() const
{
    struct flock holder = kWholeFile;
    // The process id is 0 when the holder lives in another namespace.
    return fcntl(m_file, F_GETLK, &holder) == 0 && holder.l_type != F_UNLCK && holder.l_pid > 0 &&
           kill(holder.l_pid, kRaiseSignal) == 0;
}

bool InstanceLock::TryLock()
{
    return fcntl(m_file, F_SETLK, &kWholeFile) == 0;
}

} // namespace platform
