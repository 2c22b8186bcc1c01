/*
 * Records which keys are down and addresses key and character messages to a window. Press, Release
 * and Type pick the recipient when the event is processed, and MessageFor yields nothing if that
 * window is gone or does not accept input. TranslateMessage later adds WM_CHAR for control
 * characters, while other text arrives through Type.
 */
#include "platform/windows/keyboard.h"

#include "platform/windows/menu_bar_dock.h"
#include "platform/windows/stylus.h"
#include "platform/windows/window_tree.h"

namespace platform {
namespace {

constexpr LPARAM kOneRepeat = 1;
constexpr LPARAM kReleased = LPARAM{1} << 31;

std::optional<MSG> MessageFor(HWND handle, UINT message, WPARAM wParam, LPARAM flags)
{
    const WindowPtr window = WindowOf(handle);
    if (!window || !window->AcceptsInput())
        return std::nullopt;
    return MSG{handle, message, wParam, flags | kOneRepeat, Stylus::Current().Position()};
}

HWND TextRecipient()
{
    return GetFocus() ? GetFocus() : GetActiveWindow();
}

HWND RecipientOf(UINT key)
{
    // These keys go to the active window's menu bar if it is visible and the window enabled;
    // otherwise they are treated like other keys.
    if (key == VK_F1 || key == VK_F2) {
        const HWND bar = MenuBarOf(GetActiveWindow());
        if (IsWindowVisible(bar) && IsWindowEnabled(GetActiveWindow()))
            return bar;
    }
    return TextRecipient();
}

std::optional<WCHAR> ControlCharacterOf(WPARAM key)
{
    if (key == VK_BACK || key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE)
        return static_cast<WCHAR>(key);
    // With Ctrl held, letters map to 1 through 26: C is 67 - 65 + 1 = 3.
    if (key >= 'A' && key <= 'Z' && Keyboard::Current().IsDown(VK_CONTROL))
        return static_cast<WCHAR>(key - 'A' + 1);
    return std::nullopt;
}

} // namespace

std::optional<MSG> Keyboard::Press(UINT key)
{
    // The insertion fails if the key is already in the set, which marks this press as a repeat.
    const bool isRepeat = !m_keysDown.insert(key).second;
    return MessageFor(RecipientOf(key), WM_KEYDOWN, key, isRepeat ? kKeyWasDown : 0);
}

std::optional<MSG> Keyboard::Release(UINT key)
{
    // Forgotten even if no window can take the message, so the key does not stay down.
    m_keysDown.erase(key);
    return MessageFor(RecipientOf(key), WM_KEYUP, key, kKeyWasDown | kReleased);
}

std::optional<MSG> Keyboard::Type(WCHAR unit) const
{
    return MessageFor(TextRecipient(), WM_CHAR, unit, 0);
}

} // namespace platform

using namespace platform;

SHORT GetKeyState(int virtualKey)
{
    // The lowest SHORT has just its high bit set, the one by which callers test for a key that is
    // down.
    return Keyboard::Current().IsDown(virtualKey) ? std::numeric_limits<SHORT>::min() : 0;
}

// Printable text does not pass through here: the host knows the keyboard's layout and sends it.
BOOL TranslateMessage(const MSG* message)
{
    if (!message || message->message != WM_KEYDOWN)
        return FALSE;
    const auto character = ControlCharacterOf(message->wParam);
    return character && PostMessageW(message->hwnd, WM_CHAR, *character, message->lParam);
}
