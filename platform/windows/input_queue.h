// The host's events on their way to becoming messages. Each is looked at only when its turn comes,
// since whom it goes to depends on what the ones before it did.
#pragma once

#include "platform/host.h"
#include "platform/kernel/service.h"
#include "platform/windows/message_filter.h"

namespace platform {

class InputQueue : public Service<InputQueue> {
public:
    // False if the time passed, or the host was woken, without an event.
    bool Receive(std::optional<Milliseconds> timeout);
    const std::deque<input::Event>& Events() const { return m_events; }

    // Acts on one event, if there is one. That may send messages, and may leave one to take.
    bool ProcessEvent();
    std::optional<MSG> Take(const MessageFilter& filter);

    // The taps and turns of the wheel that have been made so far will reach no window.
    void DiscardTaps();

private:
    std::deque<input::Event> m_events;
    std::deque<MSG> m_messages;
};

} // namespace platform
