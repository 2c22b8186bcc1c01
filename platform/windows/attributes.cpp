// The calls that read and write a window's longs, its text and whether it is enabled.
#include "platform/threads.h"
#include "platform/windows/activation.h"
#include "platform/windows/message_queues.h"
#include "platform/windows/placement.h"
#include "platform/windows/stylus.h"
#include "platform/windows/window_tree.h"

using namespace platform;

namespace {

// Finds the storage of the longs that need no further action when written, or null if the index
// names none. The pointer leads into the window and must not outlive it.
LONG_PTR* PlainLong(Window& window, int index)
{
    if (index == GWL_ID)
        return &window.id;
    if (index == GWL_USERDATA)
        return &window.userData;
    // The index counts bytes: where LONG_PTR takes 8 of them, index 8 is slot 1, and 12 is rounded
    // down to slot 1 too. Negative indexes turn into huge slots here and are refused by the test
    // below.
    const auto slot = static_cast<std::size_t>(index) / sizeof(LONG_PTR);
    return index >= 0 && slot < window.extraLongs.size() ? &window.extraLongs[slot] : nullptr;
}

void ChangeStyle(Window& window, DWORD style)
{
    // The visible bit keeps its old value during the rearrangement, since showing and hiding are
    // left to SetVisible. A shown window given a style without WS_VISIBLE is first rearranged as
    // shown and then hidden.
    Rearrange(window, [&] { window.style = (style & ~WS_VISIBLE) | (window.style & WS_VISIBLE); });
    if (!window.IsDying())
        SetVisible(window, style & WS_VISIBLE);
}

} // namespace

LONG_PTR GetWindowLongW(HWND handle, int index)
{
    const WindowPtr window = WindowOf(handle);
    if (!window)
        return 0;

    switch (index) {
    case GWL_WNDPROC:
        return ToParam(window->procedure);
    case GWL_STYLE:
        return window->style;
    case GWL_EXSTYLE:
        return window->exStyle;
    default:
        const LONG_PTR* value = PlainLong(*window, index);
        // An unknown index gives 0, just like a long that holds 0.
        return value ? *value : 0;
    }
}

LONG_PTR SetWindowLongW(HWND handle, int index, LONG_PTR value)
{
    const WindowPtr window = WindowOf(handle);
    if (!window)
        return 0;

    // Read before the write, because the caller gets the old value. An index without storage is
    // ignored and gives 0.
    const LONG_PTR previous = GetWindowLongW(handle, index);
    if (index == GWL_WNDPROC)
        window->procedure = FromParam<WNDPROC>(value);
    else if (index == GWL_STYLE)
        ChangeStyle(*window, static_cast<DWORD>(value));
    else if (index == GWL_EXSTYLE)
        window->exStyle = static_cast<DWORD>(value);
    else if (LONG_PTR* place = PlainLong(*window, index))
        *place = value;
    return previous;
}

BOOL SetWindowTextW(HWND window, const WCHAR* text)
{
    // The text goes through the window procedure, so a window may keep or answer it in its own
    // way.
    return SendMessageW(window, WM_SETTEXT, 0, ToParam(text)) != 0;
}

int GetWindowTextW(HWND window, WCHAR* buffer, int capacity)
{
    if (!buffer || capacity <= 0)
        return 0;
    // A window that writes nothing to the buffer thus leaves an empty string there and not old
    // contents.
    buffer[0] = u'\0';
    return static_cast<int>(SendMessageW(window, WM_GETTEXT, capacity, ToParam(buffer)));
}

int GetWindowTextLengthW(HWND window)
{
    return static_cast<int>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
}

BOOL EnableWindow(HWND handle, BOOL enable)
{
    const WindowPtr window = WindowOf(handle);
    if (!window)
        return FALSE;

    const bool wasDisabled = window->HasStyle(WS_DISABLED);
    // The state is already as asked, so no message is sent. The result tells whether the window
    // was disabled before, not whether the call succeeded.
    if (wasDisabled == !enable)
        return wasDisabled;

    // The style changes before the withdrawals and WM_ENABLE, so handlers that run during them
    // find the new state.
    window->SetStyle(WS_DISABLED, !enable);
    window->frameIsInvalid = true;
    if (!enable) {
        Stylus::Current().Withdraw(*window);
        // A top-level window stays the active one until its dialog takes over.
        if (!window->IsTopLevel())
            Activation::Current().Withdraw(*window);
    }
    SendMessageW(handle, WM_ENABLE, enable != FALSE, 0);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND handle)
{
    const WindowPtr window = WindowOf(handle);
    return window && !window->HasStyle(WS_DISABLED);
}

DWORD GetWindowThreadProcessId(HWND window, DWORD* processId)
{
    if (!IsWindow(window))
        return 0;
    if (processId)
        *processId = GetCurrentProcessId();
    // All windows are reported as belonging to this process and to one and the same thread.
    return MessageQueues::Current().WindowThread();
}
