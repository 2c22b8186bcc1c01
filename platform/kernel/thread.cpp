/*
 * Runs the threads of CreateThread on pthreads. Launch waits until Main has published the thread's
 * id; Main then waits for Resume, runs the procedure and signals the Thread object, which
 * EndsWithin looks at. Threads holds a reference to each thread besides the one given to the
 * handle table, and reaps it after its end is signalled, either at a later Add or when the device
 * goes.
 */
#include "platform/kernel/thread.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

constexpr int kNicenessPerPriority = 4;
constexpr DWORD kMillisecondsToEndWithDevice = 1000;
constexpr DWORD kResumeFailed = 0xFFFFFFFF;

std::shared_ptr<Thread> FindThread(HANDLE handle)
{
    return KernelObjects::Current().Find<Thread>(handle);
}

} // namespace

// A size that suits the device is too small for the host's frames, so a stack is only ever
// enlarged.
bool Thread::Launch(std::size_t stackSize)
{
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    std::size_t defaultSize = 0;
    pthread_attr_getstacksize(&attributes, &defaultSize);
    pthread_attr_setstacksize(&attributes, std::max(stackSize, defaultSize));
    const bool created = pthread_create(&m_thread, &attributes, Main, this) == 0;
    pthread_attr_destroy(&attributes);

    // Blocks until Main has stored the id, so that Id is valid as soon as Launch returns;
    // CreateThread hands it out and IsRunning compares it.
    if (created)
        m_id.wait(0);
    return created;
}

DWORD Thread::Resume()
{
    // The first call gives 1 and later ones 0, as a thread is suspended only before its start.
    const DWORD suspendCount = m_suspendCount.exchange(0);
    KernelObjects::Current().SetSignalled(m_resumed, true);
    return suspendCount;
}

bool Thread::SetPriority(int priority)
{
    // Two steps past normal towards idle add 8 to the process's niceness. Linux keeps niceness per
    // thread, so setting it by thread id leaves the others alone.
    const int niceness = getpriority(PRIO_PROCESS, getpid()) +
                         (priority - THREAD_PRIORITY_NORMAL) * kNicenessPerPriority;
    // An ended thread is ruled out first, as the kernel may give its id to another.
    return !EndsWithin(0) && setpriority(PRIO_PROCESS, m_id, niceness) == 0;
}

void Thread::Terminate()
{
    // Where the request is turned down, the thread is left to end by itself and is later joined
    // like any other.
    if (!m_halt.Request()) {
        EndsWithin(INFINITE);
        return;
    }
    KernelObjects::Current().InterruptWaits();
    m_halt.Enforce(m_thread);
    // Set before the end is signalled, because whoever sees the signal may call Reap, which
    // chooses by this flag.
    m_terminated = true;
    SignalEnd();
}

bool Thread::EndsWithin(DWORD milliseconds)
{
    return KernelObjects::Current().WaitForAny({this}, milliseconds) == WAIT_OBJECT_0;
}

void Thread::Reap()
{
    // A join would wait for the host's thread to finish, which a terminated one is not relied on
    // to do.
    if (m_terminated)
        pthread_detach(m_thread);
    else
        pthread_join(m_thread, nullptr);
}

void* Thread::Main(void* self)
{
    Thread& thread = *static_cast<Thread*>(self);
    // Stored by the new thread itself, as gettid tells only the caller's id.
    thread.m_id = GetCurrentThreadId();
    thread.m_id.notify_one();

    thread.m_halt.Begin();
    thread.RunProcedure();
    thread.m_halt.End();
    thread.SignalEnd();
    return nullptr;
}

void Thread::RunProcedure()
{
    KernelObjects::Current().WaitForAny({&m_resumed}, INFINITE);
    try {
        m_procedure(m_parameter);
    } catch (const ThreadExit&) {
        // As good an end as a return.
    }
}

void Thread::SignalEnd()
{
    KernelObjects::Current().SetSignalled(*this, true);
}

Threads::~Threads()
{
    // TakeAny has released the mutex by the time of the wait, so a thread that is still ending can
    // use Threads. Each gets its own 1000 ms, so three that hang hold this up for about three
    // seconds.
    while (const auto thread = TakeAny()) {
        if (!thread->EndsWithin(kMillisecondsToEndWithDevice))
            thread->Terminate();
        thread->Reap();
    }
}

void Threads::Add(std::shared_ptr<Thread> thread)
{
    const PlatformLock lock(m_mutex);
    // Clears out what has ended since the last Add, so the list does not grow with every thread
    // made. The running ones move to the front; the ended tail is reaped and erased under the same
    // lock, hence only once.
    const auto ended =
        std::ranges::partition(m_threads, [](const auto& other) { return !other->EndsWithin(0); });
    std::ranges::for_each(ended, &Thread::Reap);
    m_threads.erase(ended.begin(), ended.end());
    m_threads.push_back(std::move(thread));
}

bool Threads::IsRunning(DWORD id)
{
    const PlatformLock lock(m_mutex);
    return std::ranges::any_of(m_threads, [id](const auto& thread) {
        return thread->Id() == id && !thread->EndsWithin(0);
    });
}

std::shared_ptr<Thread> Threads::TakeAny()
{
    const PlatformLock lock(m_mutex);
    if (m_threads.empty())
        return nullptr;
    auto thread = std::move(m_threads.back());
    m_threads.pop_back();
    return thread;
}

} // namespace platform

using namespace platform;

DWORD GetCurrentProcessId()
{
    return getpid();
}

DWORD GetCurrentThreadId()
{
    thread_local const DWORD id = gettid();
    return id;
}

void ExitProcess(UINT exitCode)
{
    // _Exit runs no static destructors or exit handlers and need not flush streams, so buffered
    // output is written first.
    std::fflush(nullptr);
    std::_Exit(static_cast<int>(exitCode));
}

HANDLE CreateThread(const void*, DWORD stackSize, ThreadProcedure procedure, void* parameter,
                    DWORD flags, DWORD* threadId)
{
    if (!procedure || flags & ~CREATE_SUSPENDED)
        return Fail<HANDLE>(ERROR_INVALID_PARAMETER);

    const Halt::Deferral untilRegistered;
    const auto thread = std::make_shared<Thread>(procedure, parameter);
    if (!thread->Launch(stackSize))
        return Fail<HANDLE>(ERROR_NOT_ENOUGH_MEMORY);
    // Registered, and its id written out, before it is resumed, so the procedure can rely on both
    // from its first line.
    Threads::Current().Add(thread);

    if (threadId)
        *threadId = thread->Id();
    if (!(flags & CREATE_SUSPENDED))
        thread->Resume();
    return KernelObjects::Current().Add(thread);
}

DWORD ResumeThread(HANDLE thread)
{
    const auto object = FindThread(thread);
    return object ? object->Resume() : kResumeFailed;
}

BOOL SetThreadPriority(HANDLE thread, int priority)
{
    if (priority < THREAD_PRIORITY_TIME_CRITICAL || priority > THREAD_PRIORITY_IDLE)
        return Fail(ERROR_INVALID_PARAMETER);
    const auto object = FindThread(thread);
    return object && (object->SetPriority(priority) || Fail(ERROR_ACCESS_DENIED));
}

void ExitThread(DWORD)
{
    // Unwinds the procedure, running its destructors, up to the catch in RunProcedure. It
    // therefore belongs only on a thread that Main runs. The exit code is dropped.
    throw ThreadExit{};
}

BOOL TerminateThread(HANDLE thread, DWORD exitCode)
{
    const Halt::Deferral untilParked;
    const auto object = FindThread(thread);
    if (!object)
        return FALSE;
    // A thread that names itself leaves by the exception, so Terminate is only called on another
    // thread.
    if (object->Id() == GetCurrentThreadId())
        ExitThread(exitCode);
    object->Terminate();
    return TRUE;
}
