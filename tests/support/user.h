// Someone using a test device. Every action returns when the program has dealt with it, painted,
// and waits for input again, even if that is inside a modal loop:
//
//     user.Run([&] { answer = MessageBoxW(nullptr, u"Sure?", nullptr, MB_YESNO); });
//     user.Tap(GetDlgItem(GetActiveWindow(), IDNO));
//     EXPECT_EQ(answer, IDNO);
//
// The program has a stack of its own but runs on the test's thread, so a test may call the
// platform between actions. While nothing runs, a plain message loop stands in for it. Declare the
// user after whatever the program refers to: its destructor ends the program with WM_QUIT.
#pragma once

#include "tests/support/test_device.h"

#include <functional>
#include <memory>

class Fiber;

class User {
public:
    explicit User(TestDevice& device);
    ~User();

    void Run(std::function<void()> program);
    bool ProgramIsRunning() const;

    // Lets the program handle what is pending, without time passing.
    void Settle();
    void Wait(platform::Milliseconds duration);
    void Send(const platform::input::Event& event);

    // Points are in screen pixels; a window is tapped in its middle.
    void Tap(POINT point);
    void Tap(HWND window);
    void Tap(HWND window, POINT clientPoint);
    void Drag(POINT from, POINT to);

    void PressKey(UINT virtualKey);
    void PressKey(UINT modifier, UINT virtualKey);
    void Type(std::u16string_view text);

private:
    platform::HeadlessHost& m_host;
    std::unique_ptr<Fiber> m_program;
    std::unique_ptr<Fiber> m_standIn;
};
