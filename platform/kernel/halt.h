// Stops a thread for good, whatever it is doing. Neither unwinding nor cancelling is safe at an
// arbitrary instruction, so the thread is parked instead, and never where it holds a lock of the
// platform.
#pragma once

#include <pthread.h>

#include <atomic>
#include <csignal>
#include <mutex>

namespace platform {

class Halt {
public:
    // On the thread itself, before and after the code that may be halted.
    void Begin();
    void End();

    // False when the thread is past its End, or is being halted already.
    bool Request();
    // After a Request: returns when the thread is parked.
    void Enforce(pthread_t thread);

    // Whether the calling thread is to halt. A wait under a PlatformLock must end when it is.
    static bool IsRequested();

    // Puts off a halt of the calling thread until its own end.
    class Deferral {
    public:
        Deferral();
        ~Deferral();
        Deferral(const Deferral&) = delete;
        Deferral& operator=(const Deferral&) = delete;
    };

private:
    enum class State { Running, Ended, Requested, Parked };

    static void OnSignal(int, siginfo_t*, void* context);
    [[noreturn]] void Park();

    std::atomic<State> m_state = State::Running;
};

// Holds a mutex that the platform needs to get back from a thread that is being terminated.
class PlatformLock : private Halt::Deferral, public std::unique_lock<std::mutex> {
public:
    explicit PlatformLock(std::mutex& mutex) : unique_lock(mutex) {}
};

} // namespace platform
