// The posted messages of every thread. All windows belong to the thread that started the device.
#pragma once

#include "platform/kernel/kernel_objects.h"
#include "platform/threads.h"
#include "platform/windows/message_filter.h"

#include <map>
#include <mutex>

namespace platform {

class MessageQueues : public Service<MessageQueues> {
public:
    DWORD WindowThread() const { return m_windowThread; }
    bool OnWindowThread() const { return GetCurrentThreadId() == m_windowThread; }

    bool Post(DWORD thread, const MSG& message);

    // These act on the calling thread's queue. WM_QUIT comes last, whatever the filter.
    void PostQuit(int exitCode);
    std::optional<MSG> Take(const MessageFilter& filter);
    bool Holds(MessageFilter filter);
    std::shared_ptr<Waitable> Arrival(); // signalled by each post

private:
    struct Queue {
        std::deque<MSG> messages;
        std::optional<MSG> quit;
        std::shared_ptr<Waitable> arrival = std::make_shared<Waitable>(true);
    };

    bool CanReceive(DWORD thread) const;
    Queue& Own() { return m_queues[GetCurrentThreadId()]; }

    const DWORD m_windowThread = GetCurrentThreadId();
    std::mutex m_mutex;
    std::map<DWORD, Queue> m_queues;
};

} // namespace platform
