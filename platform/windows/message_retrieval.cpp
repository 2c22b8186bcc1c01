// The calls with which a thread takes its messages and waits for them. The windows' thread has the
// whole pump; any other has only what is posted to it.
#include "platform/windowing.h"
#include "platform/windows/message_pump.h"
#include "platform/windows/message_queues.h"

using namespace platform;

namespace {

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
