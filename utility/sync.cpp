#include "utility/sync.h"

#include "platform/kernel.h"
#include "platform/windowing.h"

#include <atomic>

namespace {

constexpr DWORD kPollMilliseconds = 150;
constexpr DWORD kMessageArrived = WAIT_OBJECT_0 + 1;

} // namespace

DWORD WaitForHandle(HANDLE* handle, DWORD milliseconds)
{
    const std::atomic_ref stored(*handle);
    if (milliseconds != INFINITE)
        return WaitForSingleObject(stored, milliseconds);

    DWORD result = WAIT_OBJECT_0;
    while (const HANDLE current = stored) {
        result = WaitForSingleObject(current, kPollMilliseconds);
        if (result != WAIT_TIMEOUT)
            break;
    }
    return result;
}

DWORD WaitForHandlePumping(HANDLE* handle, DWORD milliseconds)
{
    DWORD result = WAIT_OBJECT_0;
    while (const HANDLE current = std::atomic_ref(*handle)) {
        result = MsgWaitForMultipleObjectsEx(1, &current, milliseconds, QS_ALLINPUT, 0);
        if (result != kMessageArrived)
            break;
        if (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
    return result;
}

BOOL CloseAndClearHandle(HANDLE* handle)
{
    const HANDLE taken = std::atomic_ref(*handle).exchange(nullptr);
    return taken && CloseHandle(taken);
}

CEventHandle::CEventHandle(const void* security, bool manualReset, bool signalled,
                           const WCHAR* name)
{
    m_handle = CreateEventW(security, manualReset, signalled, name);
}

CEventHandle::WaitResult CEventHandle::Wait(DWORD milliseconds) const
{
    switch (WaitForSingleObject(m_handle, milliseconds)) {
    case WAIT_OBJECT_0:
        return kSignalled;
    case WAIT_TIMEOUT:
        return kTimedOut;
    case WAIT_ABANDONED:
        return kAbandoned;
    default:
        return kFailed;
    }
}
