/*
 * Runs CWorkerThread through starting, stopping, restarting, terminating and deleting itself.
 * Worker supplies the thread's work as a function and exposes the state that the tests look at.
 * The fixture owns a window for completion messages and one event, which work functions and
 * destructors set so that the test thread knows how far a run has come. Work that should end
 * politely waits for the stop event; other work ignores it to force termination.
 */
#include "platform/kernel.h"
#include "platform/windowing.h"
#include "tests/support/test_device.h"
#include "utility/errors.h"
#include "utility/sync.h"
#include "utility/worker_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// The long limit bounds waits that should end by a signal, so that a hang becomes a failure. The
// short one is for waits meant to run out and for brief pauses.
constexpr DWORD kAmple = 20'000;
constexpr DWORD kBrief = 30;

class Worker : public CWorkerThread {
public:
    using Work = std::function<DWORD(Worker&)>;
    using CWorkerThread::m_dwThreadId;
    using CWorkerThread::m_hThread;

    explicit Worker(Work work, HWND notify = nullptr, DWORD stopTimeout = kAmple)
        : CWorkerThread(false, notify, stopTimeout), m_work(std::move(work))
    {
    }

    bool Begin() { return Start(THREAD_PRIORITY_NORMAL, 0, 0, nullptr); }
    // Idle means that the handle, the thread id and both flags are all cleared, not merely that
    // the thread has ended.
    bool IsIdle() const { return !m_hThread && !m_dwThreadId && !m_bRunning && !m_bStopping; }
    DWORD AwaitStop(DWORD milliseconds = INFINITE) const
    {
        return WaitForSingleObject(m_hStopEvent, milliseconds);
    }

    // Collects the calls of the two hooks in order; it stays empty when a run ends without being
    // terminated.
    std::string hooks;

private:
    DWORD Run() override { return m_work(*this); }
    void OnTerminate() override { hooks += "terminate "; }
    void OnAbort() override { hooks += "abort "; }

    Work m_work;
};

// Deletes itself after its last run, so it has to be created with new. Its destructor sets the
// event, the one sign of the deletion that a test can look at without touching the object.
class SelfDeletingWorker : public Worker {
public:
    SelfDeletingWorker(Work work, CEventHandle& deleted)
        : Worker(std::move(work)), m_deleted(deleted)
    {
        m_bAutoDelete = true;
    }
    ~SelfDeletingWorker() override { m_deleted.Set(); }

private:
    CEventHandle& m_deleted;
};

DWORD RunUntilStopped(Worker& worker)
{
    return worker.AwaitStop();
}

// Its window keeps the last completion message, and signals its arrival.
class WorkerThread : public testing::Test {
protected:
    WorkerThread()
    {
        const WNDCLASSW windowClass{.lpfnWndProc = WindowProc, .lpszClassName = u"Listener"};
        RegisterClassW(&windowClass);
        m_window =
            CreateWindowExW(0, u"Listener", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
        SetWindowLongW(m_window, GWL_USERDATA, ToParam(this));
    }

    static LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        // Messages sent during creation arrive before the user data is set, so they must take this
        // branch and not reach the pointer below.
        if (message != CWorkerThread::kCompletionMessage)
            return DefWindowProcW(window, message, wParam, lParam);
        auto& test = *FromParam<WorkerThread*>(GetWindowLongW(window, GWL_USERDATA));
        test.m_completion = {wParam, lParam};
        return test.m_event.Set();
    }

    std::pair<WPARAM, LPARAM> AwaitCompletion()
    {
        HANDLE arrived = m_event.GetHandle();
        // The window belongs to this thread, so its procedure runs only while this thread handles
        // messages. A plain wait would block the very message it waits for.
        EXPECT_EQ(WaitForHandlePumping(&arrived, kAmple), WAIT_OBJECT_0);
        return m_completion;
    }

    TestDevice m_device;
    // A successful wait uses up the signal; tests that wait round after round rely on this and
    // never reset it.
    CEventHandle m_event{nullptr, false, false, nullptr};
    HWND m_window = nullptr;
    std::pair<WPARAM, LPARAM> m_completion;
};

TEST_F(WorkerThread, WaitsEndWithTheSignalTheTimeOrTheHandle)
{
    EXPECT_EQ(m_event.Wait(0), CEventHandle::kTimedOut);
    m_event.Set();
    EXPECT_EQ(m_event.Wait(0), CEventHandle::kSignalled);

    HANDLE never = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    EXPECT_EQ(WaitForHandlePumping(&never, kBrief), WAIT_TIMEOUT);
    const std::jthread closer([&] {
        Sleep(kBrief);
        CloseAndClearHandle(&never);
    });
    // Gets the address of the handle, so it can notice that the other thread has closed and
    // cleared it and return despite the infinite timeout.
    WaitForHandle(&never, INFINITE);
    EXPECT_FALSE(CloseAndClearHandle(&never));
}

TEST_F(WorkerThread, TakesAMessageAndReportsItsResultWithItsId)
{
    const auto answer = [](Worker&) {
        MSG message{};
        GetMessageW(&message, nullptr, 0, 0);
        return static_cast<DWORD>(message.wParam + 1);
    };
    Worker worker(answer, m_window);
    EXPECT_FALSE(worker.PostThreadMessage(WM_USER, 6, 0));
    ASSERT_TRUE(worker.Begin());
    // The run blocks until it gets its message, so it cannot have ended yet and the id is still
    // set.
    const LPARAM threadId = worker.m_dwThreadId;
    EXPECT_TRUE(worker.PostThreadMessage(WM_USER, 6, 0));
    EXPECT_EQ(AwaitCompletion(), std::pair(WPARAM{7}, threadId));
}

TEST_F(WorkerThread, ExitReportsZerosAndLeavesItIdle)
{
    const auto exit = [](Worker& worker) {
        worker.Exit(3);
        return 7;
    };
    Worker worker(exit, m_window);
    worker.Begin();
    // After Exit the message carries neither the exit code 3, nor the 7 behind the call, nor the
    // thread id.
    EXPECT_EQ(AwaitCompletion(), std::pair(WPARAM{0}, LPARAM{0}));
    worker.Stop(false);
    EXPECT_TRUE(worker.IsIdle());
    EXPECT_EQ(worker.hooks, "");
}

TEST_F(WorkerThread, EveryRunSeesItsOwnStopRequest)
{
    int stoppedRuns = 0;
    Worker worker([&](Worker& self) { return stoppedRuns += self.AwaitStop() == WAIT_OBJECT_0; });
    for (int round = 0; round < 50; ++round) {
        worker.Begin();
        // A second Begin stops the current run and starts another, which makes two runs a round
        // and 100 in all. The counter is a plain int, so the runs must not overlap.
        worker.Begin();
        worker.Stop(round % 2 == 0);
        ASSERT_TRUE(worker.IsIdle());
        // The stop event has to be reset after each stop, or the next run would see an old request
        // and end at once.
        ASSERT_EQ(worker.AwaitStop(0), WAIT_TIMEOUT);
    }
    EXPECT_EQ(stoppedRuns, 100);
    EXPECT_EQ(worker.hooks, "");
}

TEST_F(WorkerThread, ARunThatIgnoresTheRequestIsTerminatedAndAnotherCanFollow)
{
    // Neither work function looks at the stop event: one spins, the other sits in a message loop.
    // Stop has to give up after the short timeout and terminate the thread.
    const auto spin = [&](Worker&) -> DWORD {
        m_event.Set();
        for (std::atomic<unsigned> rounds = 0;;)
            ++rounds;
    };
    const auto serveMessages = [&](Worker&) -> DWORD {
        m_event.Set();
        for (MSG message; GetMessageW(&message, nullptr, 0, 0);)
            DispatchMessageW(&message);
        return 0;
    };
    for (const auto& work : {Worker::Work(spin), Worker::Work(serveMessages)}) {
        Worker worker(work, nullptr, kBrief);
        for (const bool pumpMessages : {false, true}) {
            ASSERT_TRUE(worker.Begin());
            // Stopping before the work has begun would not test termination, so the run signals
            // first.
            ASSERT_EQ(m_event.Wait(kAmple), CEventHandle::kSignalled);
            worker.Stop(pumpMessages);
            EXPECT_TRUE(worker.IsIdle());
        }
        EXPECT_EQ(worker.hooks, "terminate abort terminate abort ");
    }
}

TEST_F(WorkerThread, ARunStartedSuspendedWaitsToBeResumed)
{
    Worker worker([&](Worker&) { return m_event.Set(); });
    ASSERT_TRUE(worker.Start(THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED, nullptr));
    EXPECT_EQ(m_event.Wait(kBrief), CEventHandle::kTimedOut);
    // Until this call the thread exists but has run nothing, which the wait above confirms by
    // timing out.
    ResumeThread(worker.m_hThread);
    EXPECT_EQ(m_event.Wait(kAmple), CEventHandle::kSignalled);
    worker.Stop(false);
}

TEST_F(WorkerThread, ARefusedThreadLeavesItIdle)
{
    constexpr DWORD kUnknownFlag = 0x100;
    Worker worker(RunUntilStopped);
    // The flag is not accepted, so no thread is created, and Start must undo whatever state it had
    // set.
    EXPECT_FALSE(worker.Start(THREAD_PRIORITY_NORMAL, 0, kUnknownFlag, nullptr));
    EXPECT_TRUE(worker.IsIdle());
}

TEST_F(WorkerThread, AnAutoDeleteObjectGoesWithItsLastRun)
{
    const auto exitWhenStopped = [](Worker& worker) -> DWORD {
        worker.Exit(worker.AwaitStop());
        return 0;
    };
    for (int round = 0; round < 50; ++round) {
        // The lambda has to stay without captures, since only then does it convert to the function
        // pointer type that both branches share.
        Worker* worker =
            new SelfDeletingWorker(round % 2 == 0 ? RunUntilStopped : exitWhenStopped, m_event);
        worker->Begin();
        worker->Begin();
        // The second Begin ends the first run, which must not delete the object because another
        // run follows.
        ASSERT_EQ(m_event.Wait(0), CEventHandle::kTimedOut);
        worker->Stop(false);
        // The object may be gone once Stop is called, so only the event is used from here on.
        ASSERT_EQ(m_event.Wait(kAmple), CEventHandle::kSignalled);
    }
}

TEST_F(WorkerThread, DestroyingItStopsARunThatIsStillGoing)
{
    std::atomic<unsigned> rounds = 0;
    {
        Worker worker([&](Worker&) -> DWORD {
            for (;;)
                ++rounds;
        });
        worker.Begin();
        // Waits until the loop is really running. The counter is declared outside the block and so
        // outlives the thread that increments it.
        while (rounds == 0)
            std::this_thread::yield();
    }
    const unsigned roundsAtEnd = rounds;
    Sleep(kBrief);
    EXPECT_EQ(rounds, roundsAtEnd);
}

TEST(WorkerThreadDeathTest, AnEscapingExceptionEndsTheProcessWithAFailure)
{
    // Threads that other tests terminated stay parked, and forking a process that has threads is
    // unsafe.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TestDevice device;
    const auto crash = [] {
        // The exception leaves Run on the worker's own thread, where no caller could catch it. The
        // process has to exit with the failure code; death by a signal would not match, nor would
        // a return from crash.
        Worker worker([](Worker&) -> DWORD { RaiseError(-2); });
        worker.Begin();
        worker.Stop(false);
    };
    EXPECT_EXIT(crash(), testing::ExitedWithCode(EXIT_FAILURE), "");
}

} // namespace
