/*
 * Turns the host's events into actions on the stylus, keyboard, activation, display and shell, and
 * keeps the messages that result. Receive appends to a queue of events; ProcessEvent takes the
 * front one, lets its type choose the Process overload, and puts a returned message into a second
 * queue. Take then serves callers from that one by their filter.
 */
#include "platform/windows/input_queue.h"

#include "platform/kernel/environment.h"
#include "platform/kernel/instance_lock.h"
#include "platform/windows/activation.h"
#include "platform/windows/display.h"
#include "platform/windows/keyboard.h"
#include "platform/windows/message_pump.h"
#include "platform/windows/shell_hooks.h"
#include "platform/windows/stylus.h"

namespace platform {
namespace {

using Outcome = std::optional<MSG>;

Outcome Process(input::StylusDown event)
{
    // A desktop without a window manager does not say when the focus comes back.
    Activation::Current().SetHostFocus(true);
    return Stylus::Current().Press(event.point);
}

Outcome Process(input::StylusMove event)
{
    return Stylus::Current().Move(event.point);
}

Outcome Process(input::StylusUp event)
{
    return Stylus::Current().Lift(event.point);
}

// The stylus deals with the wheel itself, so no message is left to take.
Outcome Process(input::Wheel event)
{
    Stylus::Current().TurnWheel(event.point, event.notches);
    return std::nullopt;
}

Outcome Process(input::KeyDown event)
{
    return Keyboard::Current().Press(event.virtualKey);
}

Outcome Process(input::KeyUp event)
{
    return Keyboard::Current().Release(event.virtualKey);
}

Outcome Process(input::Character event)
{
    return Keyboard::Current().Type(event.unit);
}

Outcome Process(input::FocusChanged event)
{
    if (!event.focused) {
        Stylus::Current().Cancel();
        // A key let go while another program has the focus may not be reported here, and would
        // otherwise count as down from then on.
        Keyboard::Current().ForgetKeys();
    }
    Activation::Current().SetHostFocus(event.focused);
    return std::nullopt;
}

Outcome Process(input::ScreenRotated)
{
    Display::Current().Rotate();
    return std::nullopt;
}

Outcome Process(input::InputPanelChanged event)
{
    ShellHooks::Current().OnInputPanelRequested(event.shown);
    return std::nullopt;
}

Outcome Process(input::CloseRequested)
{
    // A press under way is dropped before the modal loops learn that they are to end.
    Stylus::Current().Cancel();
    MessagePump::Current().RequestClose();
    return std::nullopt;
}

Outcome Process(input::RaiseRequested)
{
    CurrentHost().Raise();
    InstanceLock::Current().Answer();
    return std::nullopt;
}

// These would activate or scroll a window even if their message were thrown away.
bool PointsAtWindow(const input::Event& event)
{
    return std::holds_alternative<input::StylusDown>(event) ||
           std::holds_alternative<input::Wheel>(event);
}

} // namespace

bool InputQueue::Receive(std::optional<Milliseconds> timeout)
{
    const auto event = CurrentHost().WaitForEvent(timeout);
    if (event)
        m_events.push_back(*event);
    return event.has_value();
}

bool InputQueue::ProcessEvent()
{
    // Asks the host only when nothing is waiting, and with a zero timeout, so this does not block.
    if (m_events.empty() && !Receive(Milliseconds::zero()))
        return false;

    const input::Event event = m_events.front();
    // The event leaves the queue before it is acted on, because acting may send messages whose
    // handlers come back here; they must not meet it again.
    m_events.pop_front();
    if (const Outcome message = std::visit([](auto kind) { return Process(kind); }, event))
        m_messages.push_back(*message);
    return true;
}

std::optional<MSG> InputQueue::Take(const MessageFilter& filter)
{
    return filter.TakeFrom(m_messages);
}

void InputQueue::DiscardTaps()
{
    // Empties the host first, so that taps it still holds are dropped too. Other events, such as
    // keys, stay in their order.
    while (Receive(Milliseconds::zero()))
        continue;
    std::erase_if(m_events, PointsAtWindow);
}

} // namespace platform
