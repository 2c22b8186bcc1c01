// Everything that the device needs from the computer it runs on: a place to show pixels, input,
// the clocks and the clipboard.
#pragma once

#include "platform/types.h"

#include <chrono>
#include <optional>
#include <string>
#include <variant>

namespace platform {

using Milliseconds = std::chrono::milliseconds;

// Borrowed rows of 0xAARRGGBB pixels, top row first and without padding. Only icons use the alpha.
struct PixelView {
    const std::uint32_t* pixels = nullptr;
    SIZE size{};
};

// What the host reports. Points are in screen pixels and always lie on the screen.
namespace input {

struct StylusDown {
    POINT point;
};
struct StylusMove {
    POINT point;
}; // only while the stylus is down
struct StylusUp {
    POINT point;
};
struct Wheel {
    POINT point;
    int notches;
}; // positive away from the user

// Shift and Ctrl are reported like any other key; a held key repeats its KeyDown.
struct KeyDown {
    UINT virtualKey;
};
struct KeyUp {
    UINT virtualKey;
};

// A printable UTF-16 unit that the user typed. Control characters come from their keys instead.
struct Character {
    WCHAR unit;
};

struct FocusChanged {
    bool focused;
};
struct ScreenRotated {};
struct InputPanelChanged {
    bool shown;
};

// The user or the system wants the program to end.
struct CloseRequested {};

// Another instance was started and asks this one to come to the front.
struct RaiseRequested {};

using Event =
    std::variant<StylusDown, StylusMove, StylusUp, Wheel, KeyDown, KeyUp, Character, FocusChanged,
                 ScreenRotated, InputPanelChanged, CloseRequested, RaiseRequested>;

} // namespace input

enum class Cursor { Arrow, Wait };

// Wake, the clocks and Sleep may be called from any thread, the rest only from the one that owns
// the windows.
class Host {
public:
    virtual ~Host() = default;

    // Shows the screen, of which only `changed` differs from the last call unless its size does.
    // The host may read the pixels again until the next call. Blocks as long as it takes to keep
    // to the host's frame rate.
    virtual void Present(PixelView screen, const RECT& changed) = 0;
    virtual void SetTitle(std::u16string_view title) = 0;
    virtual void SetIcon(PixelView icon) = 0;
    virtual void SetCursor(Cursor cursor) = 0;
    virtual void Raise() = 0;

    // The next event; none when the timeout passed or Wake was called. No timeout waits for good.
    virtual std::optional<input::Event> WaitForEvent(std::optional<Milliseconds> timeout) = 0;
    virtual void Wake() = 0;

    virtual Milliseconds Uptime() const = 0;
    virtual std::chrono::sys_seconds WallClock() const = 0;
    virtual void Sleep(Milliseconds duration) = 0;

    virtual std::optional<std::u16string> ClipboardText() const = 0;
    virtual void SetClipboardText(std::u16string_view text) = 0;
};

} // namespace platform
