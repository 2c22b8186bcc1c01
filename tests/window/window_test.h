// A device with a library window on its work area, which notes what its children report.
#pragma once

#include "platform/dialogs.h"
#include "platform/gdi.h"
#include "tests/support/scaled_device.h"
#include "tests/support/user.h"
#include "tests/support/window_queries.h"
#include "tests/window/test_resources.h"
#include "window/geometry.h"
#include "window/scaling.h"
#include "window/wnd.h"

#include <gmock/gmock.h>

#include <utility>

using testing::ElementsAre;
using testing::IsEmpty;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

platform::ResourceFile WindowTestResources();

// GoogleTest finds this by its name and the argument's type, and prints rectangles in failure
// messages with it.
inline void PrintTo(const CeRect& rect, std::ostream* out)
{
    *out << rect.left << ',' << rect.top << ',' << rect.right << ',' << rect.bottom;
}

// The texts of the active box's controls, run together.
inline std::string ActiveBoxText()
{
    std::u16string text;
    for (const HWND child : ChildWindowsOf(GetActiveWindow()))
        text += TextOf(child);
    // Cuts each UTF-16 unit down to a char, so only ASCII text comes through unchanged.
    return {text.begin(), text.end()};
}

// Records the commands and notifications it receives, and lets a test choose its answers.
class ParentWindow : public CeWnd {
public:
    int OnCommand(WPARAM wParam, LPARAM, bool& bHandled) override
    {
        commands.push_back(wParam);
        bHandled = true;
        // Gives 1 for the vetoed code and 0 for others, and either way marks the command as
        // handled.
        return HIWORD(wParam) == vetoedCode;
    }

    LRESULT OnNotify(int, NMHDR* header, bool&) override
    {
        notifications.push_back(*header);
        return 0;
    }

    LRESULT OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override
    {
        const LRESULT answer = onMessage ? onMessage(uMsg, wParam, lParam) : 0;
        // Zero counts as no answer, so onMessage cannot handle a message with a result of 0.
        bHandled = answer != 0;
        return answer;
    }

    std::vector<WPARAM> TakeCommands() { return std::exchange(commands, {}); }

    std::vector<WPARAM> commands;
    std::vector<NMHDR> notifications;
    // HIWORD yields 0 to 65535, so -1 matches no code and nothing is vetoed by default.
    int vetoedCode = -1;
    std::function<LRESULT(UINT, WPARAM, LPARAM)> onMessage;
};

class WindowTest : public testing::Test {
protected:
    // The parent exists before a derived fixture's members are initialised, so they may call
    // AddChild.
    WindowTest()
    {
        m_parent.Create(nullptr, nullptr, nullptr, u"Parent", WS_VISIBLE, 0, nullptr, nullptr);
        m_user.Settle();
    }

    // The rectangle holds edges, not sizes: {10, 10, 210, 50} makes a child of 200 by 40.
    HWND AddChild(const WCHAR* className, const CeRect& rect, DWORD style = 0, UINT id = 0)
    {
        return CreateWindowExW(0, className, u"", WS_CHILD | WS_VISIBLE | style, rect.left,
                               rect.top, rect.Width(), rect.Height(), m_parent,
                               FromParam<HMENU>(id), nullptr, nullptr);
    }

    bool CreateChild(CeWnd& window, const RECT& rect, const WCHAR* className = nullptr)
    {
        return window.Create(className, m_parent, rect, u"Child", WS_CHILD | WS_VISIBLE, 0, 0,
                             nullptr);
    }

    CeRect PlaceOf(HWND child) const { return WindowRectIn(child, GetParent(child)); }

    // Points and rectangles are in the parent's client coordinates.
    POINT OnScreen(POINT point) const
    {
        m_parent.ClientToScreen(&point);
        return point;
    }

    COLORREF ColorAt(POINT point) const { return m_device.Pixel(OnScreen(point)); }

    // Takes the area by value because ClientToScreen converts it in place.
    int CountPixels(CeRect area, COLORREF color) const
    {
        area.ClientToScreen(m_parent);
        return m_device.CountPixels(area, color);
    }

    // Declared first, so the device outlives the parent window and the user, which are destroyed
    // before it.
    ScaledDevice m_device{{.resources = {WindowTestResources()}}};
    ParentWindow m_parent;
    User m_user{m_device};
};
