/*
 * Puts the device's screen in an SDL window and turns SDL's events into the device's input.
 * WaitForEvent takes events from SDL and passes them to Translate, which appends none, one or
 * several inputs to m_events; the wait answers from the front of that queue. The signal thread and
 * Wake do not touch the queue: they push SDL events of their own types, which the waiting thread
 * then reads in order. The window is made by the first Present, so a title or icon set earlier is
 * kept until then.
 */
#include "platform/host/sdl_host.h"

#include "platform/device.h"
#include "platform/host/sdl_keys.h"
#include "platform/host/standard_error_catch.h"
#include "platform/kernel/instance_lock.h"
#include "platform/kernel/text.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace platform {
namespace {

constexpr std::chrono::microseconds kFrameTime{1'000'000 / 60};
// For this long after a look that found nothing, polls with a zero timeout are answered without
// asking SDL.
constexpr Milliseconds kPollInterval{1};

enum OwnEvent : Uint32 { kWakeEvent = SDL_USEREVENT, kSignalEvent };

// SDL copies the event into its own queue and allows this from any thread, so a push can end a
// wait that is under way on another one.
void Push(OwnEvent type, int code = 0)
{
    SDL_Event event{.user = {.type = type, .code = code}};
    SDL_PushEvent(&event);
}

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string Quoted(const std::string& text)
{
    return "'" + text + "'";
}

// Left to itself, SDL falls back on a driver that shows nothing and calls that success, and
// SDL_VIDEODRIVER outranks any hint. Gives what is opened, in the words of the person who started
// the program.
std::string ChooseVideoDriver()
{
    // With both displays set, as on a Wayland desktop that also runs an X server, x11 is taken.
    std::string driver = Variable("SDL_VIDEODRIVER");
    if (driver.empty()) {
        if (!Variable("DISPLAY").empty())
            driver = "x11";
        else if (!Variable("WAYLAND_DISPLAY").empty())
            driver = "wayland";
        else
            throw StartupError("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
    }
    if (SDL_strcasecmp(driver.c_str(), "x11") == 0) {
        if (Variable("DISPLAY").empty())
            throw StartupError("there is no display: SDL_VIDEODRIVER asks for x11, but DISPLAY is "
                               "not set");
        return "the display " + Quoted(Variable("DISPLAY"));
    }
    if (SDL_strcasecmp(driver.c_str(), "wayland") == 0) {
        const std::string display = Variable("WAYLAND_DISPLAY");
        // "wayland-0" is the name the Wayland client library falls back on when the variable is
        // not set.
        return "the Wayland display " + Quoted(display.empty() ? "wayland-0" : display);
    }
    return "the video driver " + Quoted(driver);
}

// Each line that is not empty, trimmed, after ": " or "; ".
void AddLines(std::string& reasons, std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r";
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // The newline goes too, but the last line may have none, hence the minimum.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        // In a line of blanks nothing is found, and the minimum removes it whole; below, npos + 1
        // is 0, so nothing more is taken from the empty rest.
        line.remove_prefix(std::min(line.find_first_not_of(kSpace), line.size()));
        line.remove_suffix(line.size() - (line.find_last_not_of(kSpace) + 1));
        if (!line.empty())
            reasons.append(reasons.empty() ? ": " : "; ").append(line);
    }
}

// The libraries beneath SDL write their reasons on standard error, while SDL's own often says only
// that the driver it was asked for is not available.
std::string WhyVideoFailed(std::string_view written)
{
    std::string reasons;
    AddLines(reasons, written);
    const std::string error = SDL_GetError();
    // SDL_GetHint also reads the environment variable, so the comparison works for a driver chosen
    // either way. For x11, the text "x11 not available" is left out, and other errors follow what
    // the libraries wrote.
    if (const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        !driver || error != std::string(driver) + " not available")
        AddLines(reasons, error);
    return reasons;
}

// Peeks without removing anything. The range holds keys, text and the mouse, so a window event in
// between is passed over, while a key or button that comes first makes the answer false.
bool NextEventIsMotion()
{
    SDL_Event next;
    return SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_MOUSEWHEEL) == 1 &&
           next.type == SDL_MOUSEMOTION;
}

} // namespace

SdlHost::Video::Video()
{
    const std::string opened = ChooseVideoDriver();
    // Loading a graphics driver would take several times the game's own start-up and memory.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SIGINT and SIGTERM belong to m_signals; SDL would otherwise install handlers for them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that gives the window the focus also counts as a press on the picture.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // With the sentinel, a look for input can find none although some came since the last look.
    SDL_SetHint(SDL_HINT_POLL_SENTINEL, "0");
    // Must live across SDL_Init. On failure, Take moves the text into the exception; on success,
    // the destructor writes it on the real standard error.
    StandardErrorCatch caught;
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw StartupError("cannot open " + opened + WhyVideoFailed(caught.Take()));
}

// m_signals is declared before m_video, so the signals are already blocked when SDL_Init may start
// threads. Listening begins only in the body, because the handler needs SDL's event queue; a
// signal that comes in between stays pending.
SdlHost::SdlHost() : m_signals({SIGTERM, SIGINT, SIGHUP, kRaiseSignal})
{
    m_signals.Start([](int signal) { Push(kSignalEvent, signal); });
}

SdlHost::~SdlHost()
{
    // Members are destroyed in reverse order, so SDL_Quit runs before m_signals goes. The thread
    // must end first, or it could push into a queue that is closed.
    m_signals.Stop();
}

void SdlHost::Present(PixelView screen, const RECT& changed)
{
    if (!m_window)
        m_window.emplace(screen.size, m_title, m_icon.get());
    // m_nextFrame starts at the clock's epoch, so the first picture does not wait. The next time
    // is counted from the end of the wait, so a late frame is not followed by a burst to catch up.
    std::this_thread::sleep_until(m_nextFrame);
    m_nextFrame = Clock::now() + kFrameTime;
    m_window->Show(screen, changed);
}

void SdlHost::SetTitle(std::u16string_view title)
{
    m_title = ToUtf8(title);
    if (m_window)
        SDL_SetWindowTitle(m_window->Get(), m_title.c_str());
}

void SdlHost::SetIcon(PixelView icon)
{
    // The borrowed surface only points at the view's pixels; the duplicate owns a copy, which can
    // wait for the window.
    m_icon.reset(SDL_DuplicateSurface(BorrowPixels(icon, SDL_PIXELFORMAT_ARGB8888).get()));
    if (m_window)
        SDL_SetWindowIcon(m_window->Get(), m_icon.get());
}

void SdlHost::SetCursor(Cursor cursor)
{
    if (cursor == Cursor::Wait && !m_waitCursor)
        m_waitCursor.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT));
    SDL_SetCursor(cursor == Cursor::Wait ? m_waitCursor.get() : SDL_GetDefaultCursor());
}

void SdlHost::Raise()
{
    if (!m_window)
        return;
    if (SDL_GetWindowFlags(m_window->Get()) & SDL_WINDOW_MINIMIZED)
        SDL_RestoreWindow(m_window->Get());
    SDL_RaiseWindow(m_window->Get());
}

std::optional<input::Event> SdlHost::WaitForEvent(std::optional<Milliseconds> timeout)
{
    // The message loop looks for input several times around each tick, and asking SDL is not cheap.
    if (timeout == Milliseconds{} && m_events.empty() &&
        Clock::now() - m_foundNothingAt < kPollInterval)
        return std::nullopt;

    // Fixed once, so events that translate to nothing do not prolong the wait. Without a timeout
    // it is not used.
    const auto deadline = Clock::now() + timeout.value_or(Milliseconds{});
    while (m_events.empty()) {
        // Rounded up, so that 0.4 ms left waits 1 ms rather than ending early. Past the deadline
        // it is 0, which still takes what is queued; a negative number must not reach SDL, where
        // -1 waits without end.
        const auto left =
            std::max(std::chrono::ceil<Milliseconds>(deadline - Clock::now()), Milliseconds{});
        SDL_Event event;
        if (!SDL_WaitEventTimeout(&event, timeout ? static_cast<int>(left.count()) : -1)) {
            m_foundNothingAt = Clock::now();
            return std::nullopt;
        }
        // Ends the wait without input, whatever time is left. If m_events already held input, SDL
        // was not asked, and the wake stays queued for a later call.
        if (event.type == kWakeEvent)
            return std::nullopt;
        Translate(event);
    }
    const input::Event event = m_events.front();
    m_events.pop_front();
    return event;
}

void SdlHost::Wake()
{
    // The event stays in SDL's queue, so a wake that comes before the wait is not lost.
    Push(kWakeEvent);
}

// The computer's, not the process's: deals are seeded with it, also right after the start.
Milliseconds SdlHost::Uptime() const
{
    return std::chrono::floor<Milliseconds>(Clock::now().time_since_epoch());
}

std::chrono::sys_seconds SdlHost::WallClock() const
{
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

void SdlHost::Sleep(Milliseconds duration)
{
    std::this_thread::sleep_for(duration);
}

std::optional<std::u16string> SdlHost::ClipboardText() const
{
    const std::unique_ptr<char, SdlDeleter<SDL_free>> text(SDL_GetClipboardText());
    // SDL gives an empty string both for no text and for a failure, so an empty clipboard counts
    // as none.
    if (!text || !*text)
        return std::nullopt;
    return FromUtf8(text.get());
}

void SdlHost::SetClipboardText(std::u16string_view text)
{
    SDL_SetClipboardText(ToUtf8(text).c_str());
}

void SdlHost::Translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        m_events.push_back(input::CloseRequested{});
        break;
    case kSignalEvent:
        TranslateSignal(event.user.code);
        break;
    case SDL_WINDOWEVENT:
        TranslateWindowEvent(event.window);
        break;
    case SDL_KEYDOWN:
        // SDL repeats this event while a key is held, and each repeat is passed on as another
        // KeyDown. Keys without a counterpart are dropped.
        if (const auto key = VirtualKeyOf(event.key.keysym))
            m_events.push_back(input::KeyDown{*key});
        break;
    case SDL_KEYUP:
        if (const auto key = VirtualKeyOf(event.key.keysym))
            m_events.push_back(input::KeyUp{*key});
        break;
    case SDL_TEXTINPUT:
        // Each UTF-16 unit is an input of its own: the text "ab" gives two.
        for (const WCHAR unit : FromUtf8(event.text.text))
            m_events.push_back(input::Character{unit});
        break;
    default:
        TranslateMouse(event);
    }
}

void SdlHost::TranslateSignal(int signal)
{
    // The other signals listened for, SIGTERM, SIGINT and SIGHUP, ask for the same as closing the
    // window.
    if (signal == kRaiseSignal)
        m_events.push_back(input::RaiseRequested{});
    else
        m_events.push_back(input::CloseRequested{});
}

void SdlHost::TranslateWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Window events come from the window that Present made, so m_window is set. The picture is
        // drawn again from here, and the program hears nothing of it.
        m_window->ShowAgain();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        m_events.push_back(input::FocusChanged{event.event == SDL_WINDOWEVENT_FOCUS_GAINED});
        break;
    }
}

void SdlHost::TranslateMouse(const SDL_Event& event)
{
    // A press beside the picture touches nothing; a stroke that leaves it stays on the screen.
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT)
            break;
        // Only a press on the picture sets m_stylusIsDown, so the moves and the release of a press
        // beside it are dropped as well.
        if (const auto point = m_window->Under(event.button.x, event.button.y)) {
            m_stylusIsDown = true;
            m_events.push_back(input::StylusDown{*point});
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && std::exchange(m_stylusIsDown, false))
            m_events.push_back(input::StylusUp{m_window->ToScreen(event.button.x, event.button.y)});
        break;
    case SDL_MOUSEMOTION:
        // Of a run of queued motions only the last becomes a move. Three motions and a release
        // give one StylusMove at the third position, then StylusUp, so the stroke keeps its end.
        if (m_stylusIsDown && (event.motion.state & SDL_BUTTON_LMASK) && !NextEventIsMotion())
            m_events.push_back(
                input::StylusMove{m_window->ToScreen(event.motion.x, event.motion.y)});
        break;
    case SDL_MOUSEWHEEL:
        // A purely sideways scroll has y at 0 and gives nothing.
        if (const auto point = m_window->Under(event.wheel.mouseX, event.wheel.mouseY);
            point && event.wheel.y != 0)
            m_events.push_back(input::Wheel{*point, event.wheel.y});
        break;
    }
}

} // namespace platform
