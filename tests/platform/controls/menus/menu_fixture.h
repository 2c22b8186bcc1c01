// An active window on a 96-dpi screen that notes what its menus and its bar tell it.
#pragma once

#include "platform/menus.h"
#include "platform/windowing.h"
#include "tests/platform/controls/menus/menu_ids.h"
#include "tests/support/user.h"

#include <gmock/gmock.h>

#include <utility>

platform::ResourceFile MenuResources();

class MenuFixture : public testing::Test {
protected:
    using Log = std::vector<UINT>; // the commands, and the menu loop's messages

    static constexpr int kBarHeight = 26;

    // The resources go in with the device, so a test can load its menus from the start. The owner
    // is made in the body, when m_device and m_user are both ready.
    explicit MenuFixture(SIZE screen = {240, 320})
        : m_device({.screen = {screen, 96}, .resources = {MenuResources()}})
    {
        const WNDCLASSW description{.lpfnWndProc = Procedure, .lpszClassName = u"Owner"};
        RegisterClassW(&description);
        m_owner = MakeOwner();
    }

    HWND MakeOwner()
    {
        const HWND window =
            CreateWindowExW(0, u"Owner", u"", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
        // The log is attached after creation. Until then Procedure has no log, so a message that
        // arrives while the window is being made must not be given a case there that writes to it.
        SetWindowLongW(window, GWL_USERDATA, ToParam(&m_log));
        SetFocus(window);
        return window;
    }

    Log TakeLog() { return std::exchange(m_log, {}); }

    void Press(const std::vector<UINT>& keys)
    {
        for (const UINT key : keys)
            m_user.PressKey(key);
    }

    // The loop is left before the command arrives, so the command comes last.
    static Log Chose(UINT command) { return {WM_ENTERMENULOOP, WM_EXITMENULOOP, command}; }
    static Log Cancelled() { return {WM_ENTERMENULOOP, WM_EXITMENULOOP}; }

    // Of the outermost open menu.
    static RECT PopupRect()
    {
        RECT rect{};
        // An open menu holds the capture, which is how its window is found. Without one the
        // expectation fails.
        EXPECT_TRUE(GetWindowRect(GetCapture(), &rect));
        return rect;
    }

private:
    // Also notes the input that an open menu should have kept from it.
    static LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        const auto log = FromParam<Log*>(GetWindowLongW(window, GWL_USERDATA));
        switch (message) {
        case WM_COMMAND:
            log->push_back(LOWORD(wParam));
            return 0;
        case WM_ENTERMENULOOP:
        case WM_EXITMENULOOP:
        case WM_KEYDOWN:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        // Noted and not passed on, since the default handling would destroy the window.
        case WM_CLOSE:
            log->push_back(message);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
        }
    }

    // Declared before m_device and so destroyed after it; the windows hold a pointer to it.
    Log m_log;

protected:
    TestDevice m_device;
    HWND m_owner = nullptr;
    User m_user{m_device};
};
