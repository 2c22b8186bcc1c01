/*
 * Serves queued events and keeps time on a counter, so that a wait with a timeout can move the
 * clock instead of blocking. The callbacks for idling and presenting run inside the calls, on the
 * caller's thread, while Wake reaches a wait through a flag under a mutex.
 */
#include "platform/host/headless_host.h"

#include <algorithm>
#include <utility>

namespace platform {

void HeadlessHost::Present(PixelView screen, const RECT&)
{
    m_screen = screen;
    if (m_onPresent)
        m_onPresent(screen);
}

std::optional<input::Event> HeadlessHost::WaitForEvent(std::optional<Milliseconds> timeout)
{
    const Milliseconds deadline = timeout ? Uptime() + *timeout : Milliseconds::max();
    if (m_events.empty() && deadline > Uptime()) {
        // The lock ends with this statement, so the idle callback can call Wake without a
        // deadlock.
        if (const std::lock_guard lock(m_wakeMutex); std::exchange(m_woken, false))
            return std::nullopt;

        if (m_onIdle && deadline > m_allowedUntil) {
            AdvanceTo(m_allowedUntil);
            m_onIdle();
        } else if (timeout) {
            AdvanceTo(deadline);
        } else {
            BlockUntilWoken();
        }
    }
    if (m_events.empty())
        return std::nullopt;

    const input::Event event = m_events.front();
    m_events.pop_front();
    return event;
}

void HeadlessHost::Wake()
{
    const std::lock_guard lock(m_wakeMutex);
    m_woken = true;
    m_wakeSignal.notify_one();
}

std::chrono::sys_seconds HeadlessHost::WallClock() const
{
    return m_wallClockAtStart.load() + std::chrono::floor<std::chrono::seconds>(Uptime());
}

// A worker really sleeps: moving the clock from there would make every test with one a race.
void HeadlessHost::Sleep(Milliseconds duration)
{
    if (std::this_thread::get_id() == m_owner)
        AdvanceTo(Uptime() + duration);
    else
        std::this_thread::sleep_for(duration);
}

void HeadlessHost::AdvanceTo(Milliseconds time)
{
    // Time never runs backwards: at 500 ms, a request for 300 leaves 500.
    m_uptime = std::max(Uptime(), time);
}

void HeadlessHost::BlockUntilWoken()
{
    std::unique_lock lock(m_wakeMutex);
    // Testing the flag under the lock catches a Wake that came before the wait; clearing it lets
    // the next wait block again.
    m_wakeSignal.wait(lock, [this] { return std::exchange(m_woken, false); });
}

} // namespace platform
