// Base of the windows that the platform implements itself: controls, dialogs, menus and bars. The
// window keeps its object, apart from GWL_USERDATA and under any superclass or subclass, and the
// object outlives the window for as long as it is handling a message.
#pragma once

#include "platform/windowing.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

class BuiltInWindow : public std::enable_shared_from_this<BuiltInWindow> {
public:
    BuiltInWindow() = default;
    BuiltInWindow(const BuiltInWindow&) = delete;
    BuiltInWindow& operator=(const BuiltInWindow&) = delete;
    virtual ~BuiltInWindow() = default;

    // Registers a class whose windows each get a default-constructed T. Call it from the
    // constructor of a service that starts after the WindowSystem.
    template <class T>
    static bool RegisterClass(const WCHAR* name, UINT style = 0, int extraBytes = 0)
    {
        return Register(name, style, extraBytes, Procedure<T>);
    }

    // The window's object, if it is a T.
    template <class T>
    static std::shared_ptr<T> From(HWND window)
    {
        return std::dynamic_pointer_cast<T>(ObjectOf(window));
    }

    // Gives an object from std::make_shared a window, where no program asks for it by class.
    HWND Create(DWORD exStyle, DWORD style, const RECT& rect, HWND parentOrOwner);

    HWND Handle() const { return m_handle; }

protected:
    // The default is DefWindowProcW, which erases nothing: these classes have no background.
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    DWORD Style() const;
    RECT ClientRect() const;
    std::u16string Text() const; // as DefWindowProcW keeps it
    void Invalidate() const;
    // The whole answer to WM_PAINT.
    LRESULT PaintWith(const std::function<void(HDC)>& painter) const;

private:
    using Factory = std::shared_ptr<BuiltInWindow> (*)();

    template <class T>
    static LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        const Factory make = []() -> std::shared_ptr<BuiltInWindow> {
            return std::make_shared<T>();
        };
        return Route(make, window, message, wParam, lParam);
    }

    static LRESULT Route(Factory make, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static bool Register(const WCHAR* name, UINT style, int extraBytes, WNDPROC procedure);
    static std::shared_ptr<BuiltInWindow> ObjectOf(HWND window);

    HWND m_handle = nullptr;
};

} // namespace platform
