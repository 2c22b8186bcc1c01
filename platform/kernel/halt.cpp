/*
 * Parks a thread by sending it a signal until its handler finds a place to stop. The thread
 * brackets its work with Begin and End; another calls Request and, if that succeeds, Enforce. An
 * atomic state decides the race between End and Request, and parking happens in the handler, in
 * End or when the last Deferral ends.
 */
#include "platform/kernel/halt.h"

#include <ucontext.h>
#include <unistd.h>

#include <thread>
#include <utility>

// The bounds of the program's own code, from the linker.
extern "C" const char __executable_start[], etext[];

namespace platform {
namespace {

constexpr int kHaltSignal = SIGUSR2;
constexpr std::chrono::microseconds kSignalInterval{500};

constexpr int kStandstillsWhenBlocked = 200;

// Initialised at compile time, so the signal handler can read them without running an initialiser
// first.
constinit thread_local std::atomic<Halt*> t_halt = nullptr;
constinit thread_local std::atomic<int> t_deferrals = 0;

const char* InterruptedInstruction([[maybe_unused]] const ucontext_t& context)
{
#if defined(__x86_64__)
    return reinterpret_cast<const char*>(context.uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
    return reinterpret_cast<const char*>(context.uc_mcontext.pc);
#else
    return nullptr;
#endif
}

// Inside a system library the thread may hold the heap's lock, so it is parked there only when
// signal after signal finds it where the one before did.
bool MayParkAt(const char* instruction)
{
    constinit thread_local const char* previous = nullptr;
    constinit thread_local int standstills = 0;
    if (instruction >= __executable_start && instruction < etext)
        return true;
    const bool stoodStill = std::exchange(previous, instruction) == instruction;
    // Movement halves the count instead of clearing it, so a thread that wakes briefly from a
    // wait, say at 150, goes on from 75. At one signal every 500 microseconds, 200 standstills
    // take at least a tenth of a second.
    standstills = stoodStill ? standstills + 1 : standstills / 2;
    return standstills >= kStandstillsWhenBlocked;
}

} // namespace

void Halt::Begin()
{
    t_halt = this;
}

void Halt::End()
{
    // If Request came first, the thread must park here, because Enforce waits for the Parked state
    // and would otherwise wait forever.
    if (State running = State::Running; !m_state.compare_exchange_strong(running, State::Ended))
        Park();
    t_halt = nullptr;
}

bool Halt::Request()
{
    State running = State::Running;
    return m_state.compare_exchange_strong(running, State::Requested);
}

void Halt::Enforce(pthread_t thread)
{
    struct sigaction action = {};
    action.sa_sigaction = OnSignal;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigaction(kHaltSignal, &action, nullptr);

    while (m_state != State::Parked) {
        // One signal may not be enough: the handler returns without parking during a deferral or
        // inside a library.
        pthread_kill(thread, kHaltSignal);
        std::this_thread::sleep_for(kSignalInterval);
    }
}

bool Halt::IsRequested()
{
    const Halt* halt = t_halt;
    return halt && halt->m_state != State::Running;
}

void Halt::OnSignal(int, siginfo_t*, void* context)
{
    if (t_deferrals > 0 || !IsRequested())
        return;
    if (MayParkAt(InterruptedInstruction(*static_cast<ucontext_t*>(context))))
        t_halt.load()->Park();
}

void Halt::Park()
{
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
    t_halt = nullptr;
    // Set last, since Enforce returns on seeing it. With all signals blocked by then, no handler
    // runs on this thread again.
    m_state = State::Parked;
    for (;;)
        pause();
}

Halt::Deferral::Deferral()
{
    ++t_deferrals;
}

Halt::Deferral::~Deferral()
{
    // Of nested deferrals, the outermost parks. A PlatformLock has released its mutex by then, as
    // its bases are destroyed in reverse order.
    if (--t_deferrals == 0 && IsRequested())
        t_halt.load()->Park();
}

} // namespace platform
