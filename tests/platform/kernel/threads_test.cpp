/*
 * Checks threads, events and thread-local slots through the handles that the kernel functions give
 * out. The fixture starts a thread with a function object, keeps that object alive, and records
 * the thread's id and what its work returned. Tests then wait on the handle, with a long limit for
 * what must happen and a short one for what must not.
 */
#include "platform/kernel.h"
#include "platform/threads.h"
#include "tests/support/test_device.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <list>

namespace {

// Twenty seconds bound a wait that should succeed, so they are spent only on a failure; kBrief is
// spent in full wherever a thread is expected to stay blocked.
constexpr DWORD kAmple = 20'000;
constexpr DWORD kBrief = 20;

class Threads : public testing::Test {
protected:
    HANDLE Launch(std::function<DWORD()> work, DWORD flags = 0)
    {
        const auto call = [](void* function) {
            return (*static_cast<decltype(work)*>(function))();
        };
        // The thread gets the address of this element. A list keeps it valid when a later Launch
        // adds another, which a vector would not.
        auto& job = m_work.emplace_back([this, work] { return m_result.emplace(work()); });
        return CreateThread(nullptr, 0, call, &job, flags, &m_id);
    }

    static bool Ends(HANDLE thread, DWORD patience = kAmple)
    {
        return WaitForSingleObject(thread, patience) == WAIT_OBJECT_0;
    }

    // What its work returned, if the thread ends and it did.
    std::optional<DWORD> Outcome(HANDLE thread) const
    {
        return Ends(thread) ? m_result : std::nullopt;
    }

    std::list<std::function<DWORD()>> m_work;
    std::optional<DWORD> m_result;
    DWORD m_id = 0;
    TestDevice m_device;
};

TEST_F(Threads, ASuspendedThreadWaitsAndThenRunsWithItsIdAndPriority)
{
    const HANDLE thread = Launch(GetCurrentThreadId, CREATE_SUSPENDED);
    EXPECT_FALSE(Ends(thread, kBrief));
    EXPECT_TRUE(SetThreadPriority(thread, THREAD_PRIORITY_IDLE));
    // A higher nice value is a lower priority and 19 is the highest: from 0 the thread must reach
    // at least 1, and from 19 it can only stay there.
    EXPECT_GE(getpriority(PRIO_PROCESS, m_id), std::min(getpriority(PRIO_PROCESS, 0) + 1, 19));

    EXPECT_EQ(ResumeThread(thread), 1);
    EXPECT_EQ(Outcome(thread), m_id);
    EXPECT_NE(m_id, GetCurrentThreadId());
}

TEST_F(Threads, TerminatingStopsAThreadWhateverItIsDoing)
{
    const HANDLE never = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // The thread may be stopped in the middle of any of these, so the calls that follow also show
    // that it left nothing locked behind.
    const std::function<void()> occupations[] = {
        [] {},
        [] { Sleep(kAmple * 10); },
        [&] { WaitForSingleObject(never, INFINITE); },
        [&] { EventModify(never, EVENT_RESET); },
        [] { LocalFree(LocalAlloc(0, 5000)); },
    };
    for (const auto& occupation : occupations) {
        std::atomic<unsigned> rounds = 0;
        const HANDLE thread = Launch([&]() -> DWORD {
            for (;; occupation())
                ++rounds;
        });
        // Without this the thread could be terminated before it entered its loop.
        while (rounds == 0)
            std::this_thread::yield();

        EXPECT_TRUE(TerminateThread(thread, 9));
        const unsigned roundsAtEnd = rounds;
        EXPECT_TRUE(Ends(thread, 0));
        // The event still works, and the 20 ms give a thread that survived the time to raise the
        // count.
        EXPECT_EQ(WaitForSingleObject(never, kBrief), WAIT_TIMEOUT);
        EXPECT_EQ(rounds, roundsAtEnd);
    }
}

TEST_F(Threads, TerminatingAThreadThatHasExitedIsHarmless)
{
    const HANDLE thread = Launch([]() -> DWORD { ExitThread(5); });
    EXPECT_TRUE(Ends(thread));
    EXPECT_TRUE(TerminateThread(thread, 9));
    EXPECT_TRUE(Ends(thread, 0));
}

TEST_F(Threads, AnEventThatResetsItselfReleasesOneWaiterEachTime)
{
    const HANDLE event = CreateEventW(nullptr, FALSE, TRUE, nullptr);
    // The event starts out set; this wait uses that up, so the waiter below has to block.
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    const HANDLE waiter = Launch([event] { return WaitForSingleObject(event, INFINITE); });
    EXPECT_FALSE(Ends(waiter, kBrief));

    EventModify(event, EVENT_SET);
    EXPECT_EQ(Outcome(waiter), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
}

TEST_F(Threads, ANamedEventIsSharedWhileAnyHandleIsOpen)
{
    const HANDLE first = CreateEventW(nullptr, TRUE, TRUE, u"ready");
    // The name is taken, so the initial state asked for here is ignored: the event stays set, as
    // the wait through the second handle shows after the first is closed.
    const HANDLE second = CreateEventW(nullptr, TRUE, FALSE, u"ready");
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    CloseHandle(first);
    EXPECT_EQ(WaitForSingleObject(first, 0), WAIT_FAILED);
    EXPECT_EQ(WaitForSingleObject(second, 0), WAIT_OBJECT_0);
    EXPECT_FALSE(TerminateThread(second, 1));

    CloseHandle(second);
    EXPECT_EQ(WaitForSingleObject(CreateEventW(nullptr, TRUE, FALSE, u"ready"), 0), WAIT_TIMEOUT);
}

TEST_F(Threads, ASlotHoldsAValueForEachThreadAndForgetsItWhenFreed)
{
    const DWORD slot = TlsAlloc();
    TlsSetValue(slot, this);
    // The new thread must find null although this one stored a pointer; both conditions holding
    // gives true, which becomes 1.
    EXPECT_EQ(Outcome(Launch([slot] { return !TlsGetValue(slot) && TlsSetValue(slot, nullptr); })),
              1);
    EXPECT_EQ(TlsGetValue(slot), this);

    EXPECT_TRUE(TlsFree(slot));
    EXPECT_FALSE(TlsSetValue(slot, this));
    // Only if the same slot comes back does the null below show that the old value was forgotten.
    ASSERT_EQ(TlsAlloc(), slot);
    EXPECT_EQ(TlsGetValue(slot), nullptr);
    TlsFree(slot);
}

} // namespace
