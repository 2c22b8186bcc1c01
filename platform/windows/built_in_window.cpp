/*
 * Connects window handles with the C++ objects that handle their messages. Route is reached
 * through the registered window procedure, finds or makes the object, and passes the message to
 * its HandleMessage. An object can also exist first and get its window from Create. The remaining
 * helpers work through m_handle, which Route sets before the object sees a message.
 */
#include "platform/windows/built_in_window.h"

#include "platform/gdi/rect.h"
#include "platform/windows/lifetime.h"
#include "platform/windows/window_class.h"
#include "platform/windows/window_tree.h"

namespace platform {

HWND BuiltInWindow::Create(DWORD exStyle, DWORD style, const RECT& rect, HWND parentOrOwner)
{
    constexpr const WCHAR* kClassName = u"BuiltInWindow";
    // The class is registered on first use and shared by later calls.
    if (!WindowClasses::Current().Find(kClassName))
        RegisterClass<BuiltInWindow>(kClassName);

    // The object goes along with the request, so it must already be owned by a shared_ptr;
    // otherwise shared_from_this throws.
    return MakeWindow({.hwndParent = parentOrOwner,
                       .cy = Height(rect),
                       .cx = Width(rect),
                       .y = rect.top,
                       .x = rect.left,
                       .style = style,
                       .lpszClass = kClassName,
                       .dwExStyle = exStyle},
                      shared_from_this());
}

LRESULT BuiltInWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(m_handle, message, wParam, lParam);
}

DWORD BuiltInWindow::Style() const
{
    return static_cast<DWORD>(GetWindowLongW(m_handle, GWL_STYLE));
}

RECT BuiltInWindow::ClientRect() const
{
    // GetClientRect leaves the rectangle alone when the window is gone, so the result is then
    // empty.
    RECT client{};
    GetClientRect(m_handle, &client);
    return client;
}

std::u16string BuiltInWindow::Text() const
{
    const WindowPtr window = WindowOf(m_handle);
    return window ? window->text : u"";
}

void BuiltInWindow::Invalidate() const
{
    InvalidateRect(m_handle, nullptr, TRUE);
}

LRESULT BuiltInWindow::PaintWith(const std::function<void(HDC)>& painter) const
{
    PAINTSTRUCT paint{};
    // The device context is only good inside the painter, as EndPaint follows at once.
    painter(BeginPaint(m_handle, &paint));
    EndPaint(m_handle, &paint);
    return 0;
}

LRESULT BuiltInWindow::Route(Factory make, HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    const WindowPtr window = WindowOf(handle);
    if (!window)
        return 0;
    // An object given through Create is kept; one is made only for a window that has none yet.
    if (!window->object)
        window->object = make();
    // This copy keeps the object alive if the window is destroyed while the message is handled.
    const std::shared_ptr<BuiltInWindow> object = window->object;
    object->m_handle = handle;
    return object->HandleMessage(message, wParam, lParam);
}

bool BuiltInWindow::Register(const WCHAR* name, UINT style, int extraBytes, WNDPROC procedure)
{
    // CS_GLOBALCLASS lets any module of the program use the class, whatever instance it passes.
    const WNDCLASSW description{.style = style | CS_GLOBALCLASS,
                                .lpfnWndProc = procedure,
                                .cbWndExtra = extraBytes,
                                .lpszClassName = name};
    return RegisterClassW(&description) != 0;
}

std::shared_ptr<BuiltInWindow> BuiltInWindow::ObjectOf(HWND handle)
{
    const WindowPtr window = WindowOf(handle);
    return window ? window->object : nullptr;
}

} // namespace platform
