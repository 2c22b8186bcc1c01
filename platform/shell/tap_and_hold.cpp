// Tells a tap-and-hold from a tap or a drag by looking ahead in the input, which stays queued.
#include "platform/kernel/environment.h"
#include "platform/shell.h"
#include "platform/windows/display.h"
#include "platform/windows/input_queue.h"
#include "platform/windows/message_queues.h"
#include "platform/windows/stylus.h"

using namespace platform;

namespace {

constexpr Milliseconds kHoldTime{600};
constexpr Milliseconds kLongHoldTime{1000};

bool IsHeldFor(Milliseconds duration)
{
    const POINT spot = Stylus::Current().Position();
    const auto staysOnSpot = [spot](const input::Event& event) {
        const auto* move = std::get_if<input::StylusMove>(&event);
        return move && IsSameSpot(move->point, spot);
    };

    InputQueue& queue = InputQueue::Current();
    const Milliseconds deadline = CurrentHost().Uptime() + duration;
    Display::Current().Present();
    while (Stylus::Current().IsDown() && std::ranges::all_of(queue.Events(), staysOnSpot)) {
        const Milliseconds left = deadline - CurrentHost().Uptime();
        if (left <= Milliseconds::zero())
            return true;
        // A program that is told to end must not be kept here.
        if (MessageQueues::Current().Holds({.first = WM_QUIT, .last = WM_QUIT}))
            return false;
        queue.Receive(left);
    }
    return false;
}

} // namespace

DWORD SHRecognizeGesture(const SHRGINFO* info)
{
    if (!info || !IsWindow(info->hwndClient) || !(info->dwFlags & SHRG_RETURNCMD))
        return 0;
    return IsHeldFor(info->dwFlags & SHRG_LONGDELAY ? kLongHoldTime : kHoldTime) ? GN_CONTEXTMENU
                                                                                 : 0;
}
