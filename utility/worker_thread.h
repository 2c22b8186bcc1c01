// A piece of work that runs on a thread of its own, one run at a time.
#pragma once

#include "platform/messages.h"
#include "platform/threads.h"

#include <atomic>
#include <memory>
#include <mutex>

class CWorkerThread {
public:
    // Posted to the notify window with Run's result and the thread's id, or after Exit with zeros.
    static constexpr UINT kCompletionMessage = WM_USER + 0x400;

    // An auto-delete object is made with new, and deletes itself when a run returns or exits.
    CWorkerThread(bool autoDelete, HWND notify, DWORD stopTimeout);
    CWorkerThread(const CWorkerThread&) = delete;
    CWorkerThread& operator=(const CWorkerThread&) = delete;

    virtual void DeleteIfAutoDelete();
    // From within Run; does not return.
    virtual void Exit(DWORD exitCode);
    // First stops a run that is in progress.
    virtual bool Start(int priority, DWORD stackSize, DWORD creationFlags, const void* security);
    // Sets the stop event and, unless the object is auto-delete, waits for the run, which it
    // terminates when the time is up.
    virtual void Stop(bool pumpMessages);
    virtual BOOL PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL PostMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Leaves even an auto-delete object to its caller.
    virtual BOOL Terminate(DWORD exitCode);

protected:
    // Should watch m_hStopEvent. An exception that escapes it ends the process.
    virtual DWORD Run() = 0;
    virtual void OnStop() {}
    virtual void OnReserved1() {}
    virtual void OnReserved2() {}
    virtual void OnTerminate() {}
    virtual void OnAbort() {}

public:
    // Last in the table, after the hooks. Terminates a run, which is too late for one that uses the
    // members of a derived class.
    virtual ~CWorkerThread();

protected:
    std::atomic<HANDLE> m_hThread = nullptr;
    std::atomic<bool> m_bRunning = false;
    std::atomic<bool> m_bStopping = false;
    std::atomic<HWND> m_hWndNotify;
    std::atomic<bool> m_bAutoDelete;
    std::atomic<DWORD> m_dwThreadId = 0;
    const HANDLE m_hStopEvent;
    DWORD m_dwStopTimeout;

private:
    static DWORD ThreadProc(void* self);
    void EndRun(WPARAM result, LPARAM threadId);
    void BecomeIdle();
    void StopForRestart();
    void AwaitEnd(HANDLE thread, bool pumpMessages);

    // Held while a run begins or ends, so that the other thread sees all of that or none. It is
    // shared because the end of a run may delete the object.
    const std::shared_ptr<std::recursive_mutex> m_csRun = std::make_shared<std::recursive_mutex>();
};
