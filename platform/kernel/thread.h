// The threads that CreateThread makes.
#pragma once

#include "platform/kernel/kernel_objects.h"
#include "platform/threads.h"

namespace platform {

// Signalled when it has ended.
class Thread : public Waitable {
public:
    Thread(ThreadProcedure procedure, void* parameter)
        : m_procedure(procedure), m_parameter(parameter)
    {
    }

    // Makes the host's thread, suspended.
    bool Launch(std::size_t stackSize);
    DWORD Resume();
    bool SetPriority(int priority);
    void Terminate();

    DWORD Id() const { return m_id; }
    bool EndsWithin(DWORD milliseconds);

    // Once, after the end: lets go of the host's thread.
    void Reap();

private:
    static void* Main(void* self);
    void RunProcedure();
    void SignalEnd();

    const ThreadProcedure m_procedure;
    void* const m_parameter;
    pthread_t m_thread{};
    Halt m_halt;
    Waitable m_resumed;
    std::atomic<DWORD> m_id = 0;
    std::atomic<DWORD> m_suspendCount = 1;
    bool m_terminated = false;
};

// Keeps each thread until it has ended, handle or no handle, and lets none outlive the device.
class Threads : public Service<Threads> {
public:
    ~Threads();

    void Add(std::shared_ptr<Thread> thread);
    bool IsRunning(DWORD id);

private:
    std::shared_ptr<Thread> TakeAny();

    std::mutex m_mutex;
    std::vector<std::shared_ptr<Thread>> m_threads;
};

} // namespace platform
