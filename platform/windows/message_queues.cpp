/*
 * Keeps a queue of posted messages for each thread, under one mutex. Post adds to the queue of the
 * thread named and signals its arrival object, while PostQuit, Take and Arrival work on the
 * caller's own queue, which is created on first use. Messages for windows go to the window thread,
 * whichever thread posts them.
 */
#include "platform/windows/message_queues.h"

#include "platform/kernel/environment.h"
#include "platform/kernel/thread.h"
#include "platform/windowing.h"

#include <utility>

namespace platform {

bool MessageQueues::Post(DWORD thread, const MSG& message)
{
    if (!CanReceive(thread))
        return false;

    const PlatformLock lock(m_mutex);
    // Each post also drops the queues of threads that have ended, so they do not pile up.
    std::erase_if(m_queues, [this](const auto& entry) { return !CanReceive(entry.first); });
    Queue& queue = m_queues[thread];
    queue.messages.push_back(message);
    KernelObjects::Current().SetSignalled(*queue.arrival, true);
    // The window thread may be asleep in the host's wait, which the arrival object does not end.
    if (thread == m_windowThread && !OnWindowThread())
        CurrentHost().Wake();
    return true;
}

void MessageQueues::PostQuit(int exitCode)
{
    const PlatformLock lock(m_mutex);
    // There is one slot for this, so a second call replaces the exit code of an untaken first.
    Own().quit = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(exitCode)};
}

std::optional<MSG> MessageQueues::Take(const MessageFilter& filter)
{
    const PlatformLock lock(m_mutex);
    Queue& queue = Own();
    if (const auto message = filter.TakeFrom(queue.messages))
        return message;
    // Reached when no posted message passes the filter; a peek leaves the quit message in its
    // slot.
    return filter.remove ? std::exchange(queue.quit, std::nullopt) : queue.quit;
}

bool MessageQueues::Holds(MessageFilter filter)
{
    // The filter is a copy, so the caller's own still removes.
    filter.remove = false;
    return Take(filter).has_value();
}

std::shared_ptr<Waitable> MessageQueues::Arrival()
{
    const PlatformLock lock(m_mutex);
    return Own().arrival;
}

bool MessageQueues::CanReceive(DWORD thread) const
{
    return thread == m_windowThread || (Threads::Exists() && Threads::Current().IsRunning(thread));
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
