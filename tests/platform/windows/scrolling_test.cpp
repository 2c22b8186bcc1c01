/*
 * Checks the scroll bar of a window and the scrolling of its contents. The fixture's window covers
 * the screen from (0, 100) to (400, 500), with a vertical bar at its right edge. Stylus and wheel
 * input goes in through m_user, and the tests read the resulting WM_VSCROLL requests from the
 * probe's log. Scrolled contents are checked by pixel colour.
 */
#include "tests/platform/windows/probe.h"

#include <span>

namespace {

namespace input = platform::input;

using platform::Milliseconds;
using testing::ElementsAre;
using testing::SizeIs;

class Scrolling : public WindowTest {
protected:
    static constexpr POINT kUpArrow{395, 105}, kDownArrow{395, 495}, kLowTrack{395, 450};

    // The last position is 999 - 100 + 1 = 900, since a full page must stay in view. m_window is
    // already built when this body runs.
    Scrolling() { SetRange(999, 100); }

    void SetRange(int maximum, UINT page)
    {
        // The mask leaves out SIF_POS, so the 0 in the position field is not applied.
        const SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE, 0, maximum, page};
        SetScrollInfo(m_window, SB_VERT, &info, TRUE);
    }

    int Position() const
    {
        SCROLLINFO info{sizeof info, SIF_POS};
        GetScrollInfo(m_window, SB_VERT, &info);
        return info.nPos;
    }

    int ClientWidth() const
    {
        RECT client{};
        GetClientRect(m_window, &client);
        return client.right;
    }

    Probe m_window{kPlain};
};

TEST_F(Scrolling, TheBarIsThereOnlyWhileThereIsSomethingToScroll)
{
    EXPECT_EQ(ClientWidth(), 400 - GetSystemMetrics(SM_CXVSCROLL));
    SetScrollPos(m_window, SB_VERT, 5000, TRUE);
    EXPECT_EQ(Position(), 900);

    m_window.TakeMessages();
    // Now 99 - 100 + 1 = 0: a page holds everything, so the bar goes and the client area regains
    // the full 400 pixels.
    SetRange(99, 100);
    EXPECT_EQ(m_window.Take(WM_SIZE).at(0).lParam, MAKELPARAM(400, 400));
    EXPECT_EQ(Position(), 0);
}

TEST_F(Scrolling, ArrowsAndTheTrackSendTheirRequestsAndRepeatWhileHeld)
{
    for (const POINT point : {kUpArrow, kDownArrow, kLowTrack})
        m_user.Tap(point);
    EXPECT_THAT(
        m_window.TakeWParams(WM_VSCROLL),
        ElementsAre(SB_LINEUP, SB_ENDSCROLL, SB_LINEDOWN, SB_ENDSCROLL, SB_PAGEDOWN, SB_ENDSCROLL));
    // Releasing the stylus on the bar must not reach the window as a click.
    EXPECT_THAT(m_window.Take(WM_LBUTTONUP), SizeIs(0));

    m_window.On(WM_VSCROLL, [&] { SetScrollPos(m_window, SB_VERT, Position() + 100, TRUE); });
    // This is the middle of the bar. The thumb takes a tenth of the track: at position 400 it ends
    // there, and at 500 it begins there, so five pages of 100 bring it under the stylus.
    m_user.Send(input::StylusDown{{395, 300}});
    m_user.Wait(Milliseconds{5000});
    EXPECT_EQ(Position(), 500) << "paging stops when the thumb reaches the stylus";
}

TEST_F(Scrolling, AHeldArrowStopsWhenItsWindowIsHidden)
{
    m_user.Send(input::StylusDown{kDownArrow});
    ShowWindow(m_window, SW_HIDE);
    m_user.Wait(Milliseconds{5000});
    // The stylus is never lifted, so the end of the scroll must come from the hiding.
    EXPECT_THAT(m_window.TakeWParams(WM_VSCROLL), ElementsAre(SB_LINEDOWN, SB_ENDSCROLL));
}

TEST_F(Scrolling, TheThumbCanBeDraggedToTheEnd)
{
    // Starts just inside the thumb and ends left of the bar and below the window, so the drag must
    // go on outside both.
    m_user.Drag({395, 100 + GetSystemMetrics(SM_CXVSCROLL) + 5}, {100, 630});
    const auto requests = m_window.TakeWParams(WM_VSCROLL);
    // Keeps the first request apart from the last three, which are checked separately.
    ASSERT_GE(requests.size(), 4u);
    EXPECT_EQ(LOWORD(requests.front()), SB_THUMBTRACK);
    EXPECT_NEAR(HIWORD(requests.front()), 360, 20);
    EXPECT_THAT(std::span(requests).last(3),
                ElementsAre(MAKEWPARAM(SB_THUMBTRACK, 900), MAKEWPARAM(SB_THUMBPOSITION, 900),
                            SB_ENDSCROLL));
}

TEST_F(Scrolling, TheWheelScrollsTheNearestWindowWithABar)
{
    Probe child({kChild, {0, 0, 50, 50}, m_window});
    // The point lies over the child, which has no bar, so its parent must answer. One notch makes
    // three lines.
    m_user.Send(input::Wheel{{10, 110}, -1});
    EXPECT_THAT(m_window.TakeWParams(WM_VSCROLL),
                ElementsAre(SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_ENDSCROLL));
}

TEST_F(Scrolling, ScrolledPixelsAreKeptAndOnlyTheGapIsPainted)
{
    m_user.Settle();
    m_window.SetColor(kRed);
    RECT gap{};
    ScrollWindowEx(m_window, 0, -30, nullptr, nullptr, nullptr, &gap, SW_INVALIDATE);
    EXPECT_EQ(gap, (RECT{0, 370, ClientWidth(), 400}));
    m_user.Settle();

    m_window.SetColor(kBlue);
    ScrollWindowEx(m_window, 0, -10, nullptr, nullptr, nullptr, nullptr, SW_INVALIDATE);
    m_user.Settle();
    // The second scroll lifts the red strip from 470..500 to 460..490 and leaves 490..500 for
    // blue. A full repaint would have turned everything blue.
    EXPECT_EQ(m_device.Pixel({0, 459}), kGreen);
    EXPECT_EQ(m_device.CountPixels({0, 460, 1, 490}, kRed), 30);
    EXPECT_EQ(m_device.Pixel({0, 490}), kBlue);
}

TEST_F(Scrolling, ChildrenMoveAlongAndLeaveNothingBehind)
{
    Probe child({kChild, {0, 50, 20, 70}, m_window, kRed});
    m_user.Settle();
    ScrollWindowEx(m_window, 0, -60, nullptr, nullptr, nullptr, nullptr, SW_SCROLLCHILDREN);
    m_user.Settle();
    EXPECT_EQ(ScreenRectOf(child), (RECT{0, 90, 20, 110}));
    // The child now starts 10 rows above its parent's top edge at 100, so half of its 20 rows
    // show. Counting over the whole screen would also find red left at the old place.
    EXPECT_EQ(m_device.CountPixels({0, 0, 480, 640}, kRed), 20 * 10);
}

} // namespace
