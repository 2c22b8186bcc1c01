// A window that paints itself in one colour and notes the messages that it gets.
#pragma once

#include "platform/gdi/rect.h"
#include "platform/gdi_guards.h"
#include "platform/windowing.h"
#include "tests/support/user.h"
#include "tests/support/window_queries.h"

#include <gmock/gmock.h>

#include <map>

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

constexpr DWORD kPopup = WS_POPUP | WS_VISIBLE;
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

class Probe {
public:
    struct Options {
        DWORD style = WS_VISIBLE;
        RECT rect{0, 100, 400, 500};
        HWND parent = nullptr;
        COLORREF color = kGreen;
        DWORD exStyle = 0;
        UINT classStyle = 0;
    };

    Probe() = default;
    explicit Probe(const Options& options) { Create(options); }
    ~Probe();
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    HWND Create(const Options& options);
    operator HWND() const { return m_window; }

    // Runs before the window's own handling of the message.
    void On(UINT message, std::function<void()> reaction) { m_reactions[message] = reaction; }
    void SetColor(COLORREF color) { m_color = color; }

    // Each of these forgets what it reports.
    std::vector<UINT> TakeMessages();
    std::vector<MSG> Take(UINT message);
    std::vector<WPARAM> TakeWParams(UINT message);

private:
    static LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint() const;

    HWND m_window = nullptr;
    COLORREF m_color = 0;
    std::vector<MSG> m_log;
    std::map<UINT, std::function<void()>> m_reactions;
};

constexpr Probe::Options kPlain;

platform::ResourceFile AcceleratorResources();

// A 480 x 640 screen whose top bar and menu bar are 52 pixels high. The computer has been up for
// so long that its tick count is about to wrap.
class WindowTest : public testing::Test {
protected:
    WindowTest() { m_device.Host().Sleep(platform::Milliseconds{0xFFFF'FFF0}); }

    TestDevice m_device{{.resources = {AcceleratorResources()}}};
    User m_user{m_device};
};

bool operator==(const RECT& a, const RECT& b);
std::ostream& operator<<(std::ostream& stream, const RECT& rect);
