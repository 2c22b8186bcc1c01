// The host on a real desktop. Its window opens with the first picture, so that an instance which
// ends at once shows nothing.
#pragma once

#include "platform/host.h"
#include "platform/host/sdl_window.h"
#include "platform/host/signal_listener.h"

#include <deque>

namespace platform {

class SdlHost final : public Host {
public:
    // Throws StartupError when there is no display.
    SdlHost();
    ~SdlHost() override;

    void Present(PixelView screen, const RECT& changed) override;
    void SetTitle(std::u16string_view title) override;
    void SetIcon(PixelView icon) override;
    void SetCursor(Cursor cursor) override;
    void Raise() override;
    std::optional<input::Event> WaitForEvent(std::optional<Milliseconds> timeout) override;
    void Wake() override;
    Milliseconds Uptime() const override;
    std::chrono::sys_seconds WallClock() const override;
    void Sleep(Milliseconds duration) override;
    std::optional<std::u16string> ClipboardText() const override;
    void SetClipboardText(std::u16string_view text) override;

private:
    using Clock = std::chrono::steady_clock;

    struct Video {
        Video();
        ~Video() { SDL_Quit(); }
    };

    void Translate(const SDL_Event& event);
    void TranslateSignal(int signal);
    void TranslateWindowEvent(const SDL_WindowEvent& event);
    void TranslateMouse(const SDL_Event& event);

    SignalListener m_signals;
    Video m_video;
    std::optional<SdlWindow> m_window;
    std::string m_title;
    SdlSurface m_icon;
    std::unique_ptr<SDL_Cursor, SdlDeleter<SDL_FreeCursor>> m_waitCursor;
    std::deque<input::Event> m_events;
    Clock::time_point m_nextFrame;
    Clock::time_point m_foundNothingAt;
    bool m_stylusIsDown = false;
};

} // namespace platform
