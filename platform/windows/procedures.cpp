// Calling a window's procedure, and the procedure that has the default answer to every message.
#include "platform/gdi.h"
#include "platform/windows/message_queues.h"
#include "platform/windows/painting.h"
#include "platform/windows/shell_hooks.h"
#include "platform/windows/text_buffer.h"
#include "platform/windows/window_class.h"
#include "platform/windows/window_tree.h"

#include <utility>

using namespace platform;

namespace {

// Null text counts as empty. The frame is marked for painting anew, and the shell hears of the
// titles of top-level windows alone.
void SetText(Window& window, const WCHAR* text)
{
    window.text = text ? text : u"";
    window.frameIsInvalid = true;
    if (window.IsTopLevel())
        ShellHooks::Current().OnTitleChanged();
}

// False without a class brush, so the default WM_ERASEBKGND then answers zero.
bool EraseBackground(const Window& window, HDC dc)
{
    const RECT client = window.ClientRect();
    const HBRUSH brush = window.windowClass->description.hbrBackground;
    return brush && FillRect(dc, &client, brush);
}

// The BeginPaint and EndPaint pair validates the window without drawing, so WM_PAINT does not keep
// coming.
void PaintNothing(HWND window)
{
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
}

// Whatever is not ICON_SMALL means the big icon. The reference lets WM_SETICON replace it in
// place.
HICON& IconOf(Window& window, WPARAM which)
{
    return window.icons[which == ICON_SMALL ? ICON_SMALL : ICON_BIG];
}

} // namespace

LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return procedure ? procedure(window, message, wParam, lParam) : 0;
}

// Calls the procedure directly on the calling thread, without a queue. The pointer keeps the
// record alive even if the procedure destroys the window; an unknown handle gives 0.
LRESULT SendMessageW(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    const WindowPtr window = WindowOf(handle);
    return window ? CallWindowProcW(window->procedure, handle, message, wParam, lParam) : 0;
}

BOOL SendNotifyMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsWindow(window))
        return FALSE;
    // On another thread the message is posted, so the caller does not wait and the procedure runs
    // where its window belongs.
    if (!MessageQueues::Current().OnWindowThread())
        return PostMessageW(window, message, wParam, lParam);
    SendMessageW(window, message, wParam, lParam);
    return TRUE;
}

LRESULT DispatchMessageW(const MSG* message)
{
    const WindowPtr window = message ? WindowOf(message->hwnd) : nullptr;
    if (!window)
        return 0;
    // A plain SendMessageW would skip the validation that SendPaint does for a procedure that
    // leaves WM_PAINT unanswered.
    if (message->message == WM_PAINT)
        return SendPaint(*window);
    return SendMessageW(message->hwnd, message->message, message->wParam, message->lParam);
}

LRESULT DefWindowProcW(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    const WindowPtr window = WindowOf(handle);
    if (!window)
        return 0;

    switch (message) {
    case WM_SETTEXT:
        SetText(*window, FromParam<const WCHAR*>(lParam));
        return TRUE;
    case WM_GETTEXT:
        return CopyToBuffer(window->text, FromParam<WCHAR*>(lParam), static_cast<int>(wParam));
    case WM_GETTEXTLENGTH:
        return std::ssize(window->text);
    case WM_SETICON:
        // The former icon goes back to the caller and is not destroyed here.
        return ToParam(std::exchange(IconOf(*window, wParam), FromParam<HICON>(lParam)));
    case WM_GETICON:
        return ToParam(IconOf(*window, wParam));
    case WM_ERASEBKGND:
        return EraseBackground(*window, FromParam<HDC>(wParam));
    case WM_PAINT:
        PaintNothing(handle);
        return 0;
    case WM_SETREDRAW:
        // While this is false the window is not painted, but its invalid area goes on growing.
        // Setting it again invalidates nothing by itself.
        window->redraws = wParam != 0;
        return 0;
    case WM_CLOSE:
        // A procedure that wants to refuse closing must handle WM_CLOSE itself and not pass it on.
        DestroyWindow(handle);
        return 0;
    default:
        return 0;
    }
}
