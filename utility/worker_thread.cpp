#include "utility/worker_thread.h"

#include "platform/kernel.h"
#include "platform/windowing.h"
#include "utility/sync.h"

#include <cstdlib>

namespace {

constexpr DWORD kTerminatedExitCode = 1;
constexpr DWORD kMomentMilliseconds = 1;

} // namespace

CWorkerThread::CWorkerThread(bool autoDelete, HWND notify, DWORD stopTimeout)
    : m_hWndNotify(notify), m_bAutoDelete(autoDelete),
      m_hStopEvent(CreateEventW(nullptr, TRUE, FALSE, nullptr)), m_dwStopTimeout(stopTimeout)
{
}

CWorkerThread::~CWorkerThread()
{
    const std::lock_guard lock(*m_csRun);
    if (m_hThread)
        CWorkerThread::Terminate(kTerminatedExitCode);
    CloseHandle(m_hStopEvent);
}

void CWorkerThread::DeleteIfAutoDelete()
{
    if (m_bAutoDelete)
        delete this;
}

// ThreadProc ends the run once Run has been unwound, as Run's locals may still need the object.
void CWorkerThread::Exit(DWORD exitCode)
{
    m_bRunning = false;
    ExitThread(exitCode);
}

// The thread stays suspended until it has its handle, its id and its priority.
bool CWorkerThread::Start(int priority, DWORD stackSize, DWORD creationFlags, const void* security)
{
    StopForRestart();

    const std::lock_guard lock(*m_csRun);
    DWORD threadId = 0;
    m_hThread = CreateThread(security, stackSize, ThreadProc, this,
                             creationFlags | CREATE_SUSPENDED, &threadId);
    m_dwThreadId = threadId;
    if (!m_hThread)
        return false;
    SetThreadPriority(m_hThread, priority);
    if (!(creationFlags & CREATE_SUSPENDED))
        ResumeThread(m_hThread);
    return true;
}

void CWorkerThread::Stop(bool pumpMessages)
{
    // An auto-delete object stays locked, or its run could delete it under this call.
    std::unique_lock lock(*m_csRun);
    const HANDLE thread = m_hThread;
    const bool waits = !m_bAutoDelete;
    if (!thread)
        return;

    EventModify(m_hStopEvent, EVENT_SET);
    m_bStopping = true;
    if (waits)
        lock.unlock();
    Sleep(kMomentMilliseconds);
    if (m_hThread)
        OnStop();
    if (waits)
        AwaitEnd(thread, pumpMessages);
    m_bStopping = false;
}

BOOL CWorkerThread::PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const DWORD threadId = m_dwThreadId;
    return threadId != 0 && PostThreadMessageW(threadId, message, wParam, lParam);
}

BOOL CWorkerThread::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND notify = m_hWndNotify;
    return notify && PostMessageW(notify, message, wParam, lParam);
}

BOOL CWorkerThread::Terminate(DWORD exitCode)
{
    const std::lock_guard lock(*m_csRun);
    OnTerminate();
    const BOOL terminated = TerminateThread(m_hThread, exitCode);
    OnAbort();
    BecomeIdle();
    return terminated;
}

DWORD CWorkerThread::ThreadProc(void* self)
{
    CWorkerThread& worker = *static_cast<CWorkerThread*>(self);
    worker.m_bRunning = true;
    DWORD result = 0;
    try {
        result = worker.Run();
    } catch (const ThreadExit&) {
        worker.EndRun(0, 0);
        throw;
    } catch (...) {
        worker.OnAbort();
        ExitProcess(EXIT_FAILURE);
    }
    worker.EndRun(result, worker.m_dwThreadId);
    return result;
}

void CWorkerThread::EndRun(WPARAM result, LPARAM threadId)
{
    const auto runLock = m_csRun;
    const std::lock_guard lock(*runLock);
    m_bRunning = false;
    PostMessage(kCompletionMessage, result, threadId);
    BecomeIdle();
    // An owner that has the message may be destroying its object, which rules out a virtual call.
    if (m_bAutoDelete)
        DeleteIfAutoDelete();
}

void CWorkerThread::BecomeIdle()
{
    m_bRunning = false;
    m_dwThreadId = 0;
    EventModify(m_hStopEvent, EVENT_RESET);
    if (const HANDLE thread = m_hThread.exchange(nullptr))
        CloseHandle(thread);
}

// The run that makes way must not take an auto-delete object with it.
void CWorkerThread::StopForRestart()
{
    std::unique_lock lock(*m_csRun);
    const bool autoDelete = m_bAutoDelete.exchange(false);
    while (m_hThread) {
        lock.unlock();
        Stop(true);
        lock.lock();
    }
    m_bAutoDelete = autoDelete;
}

// A message that is dispatched meanwhile may have started another run, which is left alone.
void CWorkerThread::AwaitEnd(HANDLE thread, bool pumpMessages)
{
    const auto wait = pumpMessages ? WaitForHandlePumping : WaitForHandle;
    wait(&thread, m_dwStopTimeout);

    const std::lock_guard lock(*m_csRun);
    if (m_hThread == thread)
        Terminate(kTerminatedExitCode);
}
