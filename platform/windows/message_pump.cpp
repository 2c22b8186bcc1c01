/*
 * Finds the next message for the windows' thread and, when there is none, waits for one. Take
 * alternates between queued messages and single input events, then turns to painting, the caret,
 * the screen and timers; Wait sleeps until the earliest time at which one of them has work. A
 * request to close is kept as a flag and becomes WM_CLOSE once no modal loop is running.
 */
#include "platform/windows/message_pump.h"

#include "platform/kernel/environment.h"
#include "platform/windows/caret.h"
#include "platform/windows/display.h"
#include "platform/windows/input_queue.h"
#include "platform/windows/message_queues.h"
#include "platform/windows/painting.h"
#include "platform/windows/stylus.h"
#include "platform/windows/timers.h"
#include "platform/windows/window_tree.h"

namespace platform {
namespace {

std::optional<MSG> TakePaint(const MessageFilter& filter)
{
    const WindowPtr window = filter.Admits(WM_PAINT) ? NextWindowToPaint(filter.window) : nullptr;
    return window ? std::optional(MSG{window->handle, WM_PAINT}) : std::nullopt;
}

std::optional<Milliseconds>
TimeUntilEarliest(std::initializer_list<std::optional<Milliseconds>> times)
{
    std::optional<Milliseconds> earliest;
    for (const auto& time : times) {
        if (time && (!earliest || *time < *earliest))
            earliest = time;
    }
    if (!earliest)
        return std::nullopt;
    // The times are points on the host's uptime clock: due at 1500 with the clock at 1200 leaves
    // 300, and one already past gives zero.
    return std::max(*earliest - CurrentHost().Uptime(), Milliseconds::zero());
}

} // namespace

std::optional<MSG> MessagePump::Take(const MessageFilter& filter,
                                     const std::function<bool()>& stillWanted)
{
    Stylus::Current().RepeatIfDue();
    // One event is processed per round, so a message it leaves behind is taken before the next
    // event is looked at.
    do {
        if (stillWanted && !stillWanted())
            return std::nullopt;
        if (const auto message = TakeQueued(filter))
            return message;
        // The loop is to cancel itself before any more input is read.
        if (m_isClosing && stillWanted)
            return std::nullopt;
    } while (InputQueue::Current().ProcessEvent());

    if (const auto message = TakePaint(filter))
        return message;
    // Reached only when no queued message, input or paint is left, so the screen is shown with the
    // picture complete.
    Caret::Current().Blink();
    Display::Current().Present();
    return Timers::Current().TakeDue(filter);
}

void MessagePump::Wait(const MessageFilter& filter)
{
    // Looking for input may have used up the wake-up of a message that was posted meanwhile.
    if (MessageQueues::Current().Holds(filter))
        return;
    // If none of the three has a time, the wait has no limit and ends with an event or a wake-up.
    InputQueue::Current().Receive(
        TimeUntilEarliest({Timers::Current().NextDue(filter), Caret::Current().NextBlink(),
                           Stylus::Current().NextRepeat()}));
}

std::optional<MSG> MessagePump::TakeQueued(const MessageFilter& filter)
{
    if (const auto message = MessageQueues::Current().Take(filter))
        return message;
    if (const auto message = InputQueue::Current().Take(filter))
        return message;
    return TakeClose(filter);
}

std::optional<MSG> MessagePump::TakeClose(const MessageFilter& filter)
{
    if (!m_isClosing || m_modalDepth > 0)
        return std::nullopt;
    const WindowPtr mainWindow = WindowTree::Current().MainWindow();
    if (!mainWindow) {
        // With no main window left to receive WM_CLOSE, the request lapses.
        m_isClosing = false;
        return std::nullopt;
    }
    if (!filter.Admits(mainWindow->handle, WM_CLOSE))
        return std::nullopt;
    // A caller that only peeks leaves the request standing, so the message can be taken later.
    m_isClosing = !filter.remove;
    return MSG{mainWindow->handle, WM_CLOSE};
}

} // namespace platform
