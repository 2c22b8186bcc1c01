// The windows' timers. One that is overdue fires once, however many periods it has missed.
#pragma once

#include "platform/host.h"
#include "platform/kernel/service.h"
#include "platform/windows/message_filter.h"

#include <vector>

namespace platform {

class Timers : public Service<Timers> {
public:
    void Set(HWND window, UINT_PTR id, Milliseconds period);
    bool Remove(HWND window, UINT_PTR id);
    void RemoveAll(HWND window);

    std::optional<Milliseconds> NextDue(const MessageFilter& filter);
    std::optional<MSG> TakeDue(const MessageFilter& filter);

private:
    struct Timer {
        HWND window;
        UINT_PTR id;
        Milliseconds period;
        Milliseconds due;
    };

    Timer* Earliest(const MessageFilter& filter);

    std::vector<Timer> m_timers;
};

} // namespace platform
