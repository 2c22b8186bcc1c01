// A host without a display, for tests and benchmarks: input is what the caller queues, and time
// passes only when the caller lets it.
#pragma once

#include "platform/host.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

class HeadlessHost final : public Host {
public:
    void Queue(const input::Event& event) { m_events.push_back(event); }

    // Lets the program's waits use up this much time from now.
    void AllowTime(Milliseconds duration) { m_allowedUntil = Uptime() + duration; }
    void ShiftWallClock(std::chrono::seconds shift)
    {
        m_wallClockAtStart = m_wallClockAtStart.load() + shift;
    }

    // Called when the program waits with neither input nor time left. Without a handler the wait
    // takes its whole timeout at once, or blocks until Wake if it has none.
    void OnIdle(std::function<void()> handler) { m_onIdle = std::move(handler); }
    void OnPresent(std::function<void(PixelView)> handler) { m_onPresent = std::move(handler); }

    PixelView Screen() const { return m_screen; }
    const std::u16string& Title() const { return m_title; }
    SIZE IconSize() const { return m_iconSize; }
    Cursor ShownCursor() const { return m_cursor; }
    int TimesRaised() const { return m_timesRaised; }

    void Present(PixelView screen, const RECT& changed) override;
    void SetTitle(std::u16string_view title) override { m_title = title; }
    void SetIcon(PixelView icon) override { m_iconSize = icon.size; }
    void SetCursor(Cursor cursor) override { m_cursor = cursor; }
    void Raise() override { ++m_timesRaised; }
    std::optional<input::Event> WaitForEvent(std::optional<Milliseconds> timeout) override;
    void Wake() override;
    Milliseconds Uptime() const override { return m_uptime; }
    std::chrono::sys_seconds WallClock() const override;
    void Sleep(Milliseconds duration) override;
    std::optional<std::u16string> ClipboardText() const override { return m_clipboard; }
    void SetClipboardText(std::u16string_view text) override { m_clipboard = text; }

private:
    void AdvanceTo(Milliseconds time);
    void BlockUntilWoken();

    std::deque<input::Event> m_events;
    std::function<void()> m_onIdle;
    std::function<void(PixelView)> m_onPresent;

    const std::thread::id m_owner = std::this_thread::get_id();
    std::atomic<Milliseconds> m_uptime{};
    Milliseconds m_allowedUntil{};
    std::atomic<std::chrono::sys_seconds> m_wallClockAtStart{
        std::chrono::sys_days{std::chrono::year{2024} / 1 / 1}};

    std::mutex m_wakeMutex;
    std::condition_variable m_wakeSignal;
    bool m_woken = false;

    PixelView m_screen;
    std::u16string m_title;
    SIZE m_iconSize{};
    Cursor m_cursor = Cursor::Arrow;
    int m_timesRaised = 0;
    std::optional<std::u16string> m_clipboard;
};

} // namespace platform
