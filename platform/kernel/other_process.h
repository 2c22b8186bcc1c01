// Another process, found by its id, and what /proc tells of it. Once the process is opened, no
// other can take its place under its id. Where it cannot be, as on an old kernel or in a sandbox,
// only what vouches for the id, such as a lock that the id still holds, tells that it is still the
// process found.
#pragma once

#include "platform/kernel/descriptor.h"

#include <sys/types.h>

#include <functional>

namespace platform {

// Whose a process is, as far as this one can tell. It is this user's only where its real and its
// effective user are both this process's effective one.
struct ProcessOwner {
    // `HiddenByProc` where /proc is this namespace's but does not show the process, as it hides
    // another user's, or one that may not be looked into, where it is mounted with `hidepid`.
    // `Unknown` where /proc is another namespace's, as in a sandbox, or tells nothing of the users.
    enum class Kind { ThisUser, AnotherUser, HiddenByProc, Unknown };

    Kind kind = Kind::Unknown;
    uid_t user = 0; // for another user, the one that is not this user
};

class OtherProcess {
public:
    OtherProcess(pid_t id, std::function<bool()> idIsStillIts);

    // It runs, and is still the process found.
    bool Runs() const;

    // What is read of it is its own only if it still runs afterwards.
    ProcessOwner ReadOwner() const;
    bool IsStopped() const;

    enum class Delivery { Sent, Ended, Refused };
    struct Signalled {
        Delivery delivery;
        int refusal = 0;
    };
    // Through the opened process, and otherwise, or where the kernel or a filter refuses that, by
    // its id while that is still its.
    Signalled Signal(int signal) const;

private:
    pid_t m_id;
    std::function<bool()> m_idIsStillIts;
    Descriptor m_opened;
};

} // namespace platform
