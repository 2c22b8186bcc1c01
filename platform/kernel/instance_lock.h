// Keeps one process to a data folder. The lock is the operating system's, so it goes with its
// process however that ends.
#pragma once

#include "platform/kernel/service.h"

#include <csignal>
#include <filesystem>

namespace platform {

// Asks an instance to come to the front. A process that does not listen for it ignores it.
constexpr int kRaiseSignal = SIGURG;

class InstanceLock : public Service<InstanceLock> {
public:
    explicit InstanceLock(const std::filesystem::path& dataFolder);
    ~InstanceLock();

    // Takes the lock if it is free. A folder that cannot be locked is nobody's.
    bool HeldByAnother();
    bool RaiseHolder() const;

private:
    bool TryLock();

    int m_file = -1;
};

} // namespace platform
