/*
 * Keeps the timers in a plain list in which nothing fires by itself. A caller learns from NextDue
 * the uptime at which to ask again, and TakeDue then makes the WM_TIMER message for the earliest
 * timer that the filter admits. Setting a timer replaces the one with the same window and id.
 */
#include "platform/windows/timers.h"

#include "platform/kernel/environment.h"
#include "platform/windowing.h"

namespace platform {

void Timers::Set(HWND window, UINT_PTR id, Milliseconds period)
{
    Remove(window, id);
    // With a period of zero the timer would be due again the moment it was taken.
    period = std::max(period, Milliseconds{1});
    m_timers.push_back({window, id, period, CurrentHost().Uptime() + period});
}

bool Timers::Remove(HWND window, UINT_PTR id)
{
    return std::erase_if(m_timers, [&](const Timer& timer) {
               return timer.window == window && timer.id == id;
           }) > 0;
}

void Timers::RemoveAll(HWND window)
{
    std::erase_if(m_timers, [&](const Timer& timer) { return timer.window == window; });
}

std::optional<Milliseconds> Timers::NextDue(const MessageFilter& filter)
{
    const Timer* timer = Earliest(filter);
    return timer ? std::optional(timer->due) : std::nullopt;
}

std::optional<MSG> Timers::TakeDue(const MessageFilter& filter)
{
    const Milliseconds now = CurrentHost().Uptime();
    Timer* timer = Earliest(filter);
    if (!timer || timer->due > now)
        return std::nullopt;
    // Counted from now, not from the missed time: with a period of 100, a timer due at 1000 but
    // taken at 1350 is next due at 1450. A mere peek leaves it due.
    if (filter.remove)
        timer->due = now + timer->period;
    return MSG{timer->window, WM_TIMER, timer->id};
}

Timers::Timer* Timers::Earliest(const MessageFilter& filter)
{
    Timer* earliest = nullptr;
    for (Timer& timer : m_timers) {
        if (filter.Admits(timer.window, WM_TIMER) && (!earliest || timer.due < earliest->due))
            earliest = &timer;
    }
    return earliest;
}

} // namespace platform

using namespace platform;

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT milliseconds, std::nullptr_t)
{
    if (!IsWindow(window))
        return 0;
    Timers::Current().Set(window, id, Milliseconds{milliseconds});
    // Zero would mean failure, so a timer with id 0 is reported as 1, though it is stored under 0.
    return std::max<UINT_PTR>(id, 1);
}

BOOL KillTimer(HWND window, UINT_PTR id)
{
    return Timers::Current().Remove(window, id);
}
