/*
 * Runs a nested message loop until it is told to end; a separate guard disables the other
 * top-level windows. Run takes a message, offers it to the filter and dispatches what is left.
 * When there is none it waits or, once the pump is closing, calls the cancel function.
 */
#include "platform/windows/modal_loop.h"

#include "platform/windows/input_queue.h"
#include "platform/windows/message_pump.h"
#include "platform/windows/stylus.h"
#include "platform/windows/window_tree.h"

#include <utility>

namespace platform {

ModalLoop::ModalLoop(std::function<void()> cancel) : m_cancel(std::move(cancel))
{
    Stylus::Current().Cancel();
}

bool ModalLoop::Run(HWND window, const Filter& filter)
{
    MessagePump& pump = MessagePump::Current();
    const MessagePump::ModalScope scope(pump);
    const auto goesOn = [&] { return !m_ended && IsWindow(window); };
    bool wasCancelled = false;

    while (goesOn()) {
        if (std::optional<MSG> message = pump.Take({}, goesOn)) {
            if (message->message == WM_QUIT) {
                // Take has already removed the message, so it is posted again with its exit code.
                PostQuitMessage(static_cast<int>(message->wParam));
                break;
            }
            if (!filter || !filter(*message)) {
                TranslateMessage(&*message);
                DispatchMessageW(&*message);
            }
        } else if (!goesOn()) {
            break;
        } else if (!pump.IsClosing()) {
            pump.Wait({});
        } else if (std::exchange(wasCancelled, true)) {
            // The first pass with nothing to take while closing calls m_cancel; a second one means
            // that the loop outlasted it.
            break;
        } else {
            m_cancel();
        }
    }
    return m_ended;
}

ExclusiveInput::ExclusiveInput(HWND handle)
{
    InputQueue::Current().DiscardTaps();

    const WindowPtr exempt = WindowOf(handle);
    for (const WindowPtr& window : TopLevelWindows()) {
        const bool isExempt = exempt && (window->Encloses(*exempt) || IsOwnedBy(*window, *exempt));
        if (isExempt || window->isMenuBar || window->belongsToShell || !window->AcceptsInput())
            continue;
        // A window that was already disabled is not recorded, so the destructor leaves it
        // disabled.
        m_disabled.push_back(window->handle);
        EnableWindow(window->handle, FALSE);
    }
}

ExclusiveInput::~ExclusiveInput()
{
    for (const HWND window : m_disabled)
        EnableWindow(window, TRUE);
}

} // namespace platform
