#include "platform/windows/message_queues.h"

#include "platform/kernel/environment.h"
#include "platform/windowing.h"

#include <utility>

namespace platform {

bool MessageQueues::Post(DWORD thread, const MSG& message)
{
    if (thread != m_windowThread)
        return false;

    const std::lock_guard lock(m_mutex);
    Queue& queue = m_queues[thread];
    queue.messages.push_back(message);
    if (thread == m_windowThread && !OnWindowThread())
        CurrentHost().Wake();
    return true;
}

void MessageQueues::PostQuit(int exitCode)
{
    const std::lock_guard lock(m_mutex);
    Own().quit = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(exitCode)};
}

std::optional<MSG> MessageQueues::Take(const MessageFilter& filter)
{
    const std::lock_guard lock(m_mutex);
    Queue& queue = Own();
    if (const auto message = filter.TakeFrom(queue.messages))
        return message;
    return filter.remove ? std::exchange(queue.quit, std::nullopt) : queue.quit;
}

bool MessageQueues::Holds(MessageFilter filter)
{
    filter.remove = false;
    return Take(filter).has_value();
}

} // namespace platform

using platform::MessageQueues;

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    MessageQueues& queues = MessageQueues::Current();
    return IsWindow(window) &&
           queues.Post(queues.WindowThread(), {window, message, wParam, lParam});
}

BOOL PostThreadMessageW(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam)
{
    return MessageQueues::Current().Post(threadId, {nullptr, message, wParam, lParam});
}

void PostQuitMessage(int exitCode)
{
    MessageQueues::Current().PostQuit(exitCode);
}
