// Keeps one process to a data folder. The lock is a name in the abstract socket namespace made from
// the folder's path, so it asks nothing of the folder itself, and it goes with its process however
// that ends. Processes in different network namespaces do not see one another's locks.
#pragma once

#include "platform/kernel/service.h"

#include <sys/types.h>

#include <csignal>
#include <filesystem>
#include <string>

namespace platform {

// Asks an instance to come to the front. A process that does not listen for it ignores it.
constexpr int kRaiseSignal = SIGURG;

class InstanceLock : public Service<InstanceLock> {
public:
    explicit InstanceLock(const std::filesystem::path& dataFolder);
    ~InstanceLock();

    // Takes the lock if it is free. A lock that cannot be taken for another reason is nobody's.
    bool HeldByAnother();

    // Connects to the holder to learn its process id. The connection waits in the holder's queue
    // until the holder forgets it; were the queue full, the holder would still be found but no
    // longer raised, and the call fails at once.
    bool RaiseHolder() const;
    // In the holder, once it has been asked to come forward.
    void ForgetRaises();

private:
    bool Holds() const;
    bool TryLock();

    std::string m_name;
    int m_socket = -1;
    // A forked process inherits the socket but not the lock.
    pid_t m_holder = 0;
};

} // namespace platform
