// The calls with which a thread takes its messages and waits for them. The windows' thread has the
// whole pump; any other has only what is posted to it.
#include "platform/host.h"
#include "platform/windowing.h"
#include "platform/windows/message_pump.h"
#include "platform/windows/message_queues.h"

using namespace platform;

namespace {

// Nothing can wait for the host and for kernel objects at once, so they are looked at in turn.
constexpr Milliseconds kInputPollTime{10};

std::optional<MSG> Take(const MessageFilter& filter)
{
    MessageQueues& queues = MessageQueues::Current();
    return queues.OnWindowThread() ? MessagePump::Current().Take(filter) : queues.Take(filter);
}

void WaitForMessage(const MessageFilter& filter)
{
    MessageQueues& queues = MessageQueues::Current();
    if (queues.OnWindowThread())
        MessagePump::Current().Wait(filter);
    else
        KernelObjects::Current().WaitForAny({queues.Arrival().get()}, INFINITE);
}

DWORD WaitForObjectsOrMessage(std::span<const HANDLE> handles, DWORD milliseconds)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = milliseconds == INFINITE ? Clock::time_point::max()
                                                   : Clock::now() + Milliseconds{milliseconds};
    for (Milliseconds wait{};;) {
        const DWORD result = KernelObjects::Current().WaitForAny(handles, wait.count());
        if (result != WAIT_TIMEOUT)
            return result;
        if (MSG next; PeekMessageW(&next, nullptr, 0, 0, PM_NOREMOVE))
            return WAIT_OBJECT_0 + handles.size();
        wait = std::min(std::chrono::ceil<Milliseconds>(deadline - Clock::now()), kInputPollTime);
        if (wait <= Milliseconds::zero())
            return WAIT_TIMEOUT;
    }
}

} // namespace

BOOL GetMessageW(MSG* message, HWND window, UINT first, UINT last)
{
    if (!message || (window && !IsWindow(window)))
        return -1;
    while (!PeekMessageW(message, window, first, last, PM_REMOVE))
        WaitForMessage({window, first, last});
    return message->message != WM_QUIT;
}

BOOL PeekMessageW(MSG* message, HWND window, UINT first, UINT last, UINT removal)
{
    const auto taken = message ? Take({window, first, last, removal == PM_REMOVE}) : std::nullopt;
    if (taken)
        *message = *taken;
    return taken.has_value();
}

DWORD MsgWaitForMultipleObjectsEx(DWORD count, const HANDLE* handles, DWORD milliseconds,
                                  DWORD wakeMask, DWORD flags)
{
    if (wakeMask != QS_ALLINPUT || flags != 0)
        return Fail(ERROR_INVALID_PARAMETER, WAIT_FAILED);
    return WaitForObjectsOrMessage({handles, count}, milliseconds);
}
