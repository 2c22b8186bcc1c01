// Waiting for a handle, and the classes that own one.
#pragma once

#include "platform/threads.h"

// An INFINITE wait also ends, within a moment, when another thread calls CloseAndClearHandle.
DWORD WaitForHandle(HANDLE* handle, DWORD milliseconds);
// Dispatches the calling thread's messages meanwhile. Each one restarts the time. 0 for a null
// handle.
DWORD WaitForHandlePumping(HANDLE* handle, DWORD milliseconds);

BOOL CloseAndClearHandle(HANDLE* handle);

class CSyncObject {
public:
    virtual void Reserved1() {}
    virtual void Reserved2() {}

protected:
    ~CSyncObject() = default;
};

class CSyncHandle : public CSyncObject {
public:
    CSyncHandle() = default;
    CSyncHandle(const CSyncHandle&) = delete;
    CSyncHandle& operator=(const CSyncHandle&) = delete;
    virtual ~CSyncHandle() { CloseAndClearHandle(&m_handle); }

    HANDLE GetHandle() const { return m_handle; }

protected:
    HANDLE m_handle = nullptr;
};

class CEventHandle : public CSyncHandle {
public:
    enum WaitResult { kSignalled, kTimedOut, kAbandoned, kFailed };

    CEventHandle(const void* security, bool manualReset, bool signalled, const WCHAR* name);

    WaitResult Wait(DWORD milliseconds) const;
    BOOL Set() { return EventModify(m_handle, EVENT_SET); }
    BOOL Reset() { return EventModify(m_handle, EVENT_RESET); }
};
