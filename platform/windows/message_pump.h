// Where the windows' thread gets its next message: posted ones first, then input, then painting,
// then timers. With none of those it shows the screen and sleeps.
#pragma once

#include "platform/kernel/service.h"
#include "platform/windows/message_filter.h"

#include <functional>

namespace platform {

class MessagePump : public Service<MessagePump> {
public:
    // Marks a modal loop as running.
    class ModalScope {
    public:
        explicit ModalScope(MessagePump& pump) : m_depth(++pump.m_modalDepth) {}
        ~ModalScope() { --m_depth; }
        ModalScope(const ModalScope&) = delete;
        ModalScope& operator=(const ModalScope&) = delete;

    private:
        int& m_depth;
    };

    // Does not wait. A modal loop gives `stillWanted`, since input is acted on as it is read and
    // may end the loop: the rest is then left for the loop outside.
    std::optional<MSG> Take(const MessageFilter& filter,
                            const std::function<bool()>& stillWanted = {});

    // Until there may be something to take.
    void Wait(const MessageFilter& filter);

    // The modal loops then cancel themselves, and WM_CLOSE comes when the last is gone.
    void RequestClose() { m_isClosing = true; }
    bool IsClosing() const { return m_isClosing; }

private:
    std::optional<MSG> TakeQueued(const MessageFilter& filter);
    std::optional<MSG> TakeClose(const MessageFilter& filter);

    int m_modalDepth = 0;
    bool m_isClosing = false;
};

} // namespace platform
