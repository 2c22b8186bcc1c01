/*
 * Places two static panes in a CeSplitFrame and checks where the bar and both panes end up after
 * resizes, drags, docking and grouped updates. The fixture fixes a width of 100, a height of 200
 * and the reserved strips, and ExpectBarAt derives both panes from the bar's position.
 */
#include "platform/controls.h"
#include "tests/window/window_test.h"
#include "window/split_frame.h"

namespace {

constexpr int kWidth = 100;

class SplitFrame : public WindowTest {
protected:
    SplitFrame()
    {
        CreateChild(m_frame, {});
        m_frame.SetPanes(m_top, m_bottom);
        // Reserves 10 at the bottom and 20 at the top.
        m_frame.SetOffsets(10, 20);
        SetHeight(200);
    }

    void SetHeight(int height)
    {
        m_frame.MoveWindow(0, 0, kWidth, height, TRUE);
        m_user.Settle();
    }

    void ExpectBarAt(int y, int height = 200)
    {
        // On a screen that is not VGA, a bar at 110 ends the top pane at 107 and starts the bottom
        // one at 113, which reaches down to 190.
        const int halfBar = g_bIsVGA ? 4 : 3;
        EXPECT_EQ(m_frame.GetSplitter(), y);
        EXPECT_EQ(PlaceOf(m_top), CeRect(0, 20, kWidth, y - halfBar));
        EXPECT_EQ(PlaceOf(m_bottom), CeRect(0, y + halfBar, kWidth, height - 10));
    }

    void DragBarTo(int y) { m_user.Drag(OnScreen({50, m_frame.GetSplitter()}), OnScreen({50, y})); }

    CeSplitFrame m_frame;
    // These initialisers can already add children, because the base class constructor has created
    // the parent.
    HWND m_top = AddChild(WC_STATIC, {});
    HWND m_bottom = AddChild(WC_STATIC, {});
};

} // namespace

TEST_F(SplitFrame, StartsHalfwayAndKeepsItsProportion)
{
    ExpectBarAt(110);
    SetHeight(300);
    // The share is taken of the whole height: 110 / 200 is 0.55, which gives 165 of 300 and 55 of
    // 100.
    ExpectBarAt(165, 300);
    SetHeight(100);
    ExpectBarAt(55, 100);
}

TEST_F(SplitFrame, APositionThatWasSetSurvivesAResize)
{
    m_frame.SetSplitter(60);
    SetHeight(300);
    ExpectBarAt(90, 300);
}

TEST_F(SplitFrame, TheBarFollowsTheStylusAndIsBlackMeanwhile)
{
    m_user.Send(platform::input::StylusDown{OnScreen({50, 110})});
    m_user.Send(platform::input::StylusMove{OnScreen({50, 70})});
    ExpectBarAt(70);
    EXPECT_EQ(ColorAt({50, 70}), kBlack);
    EXPECT_NE(ColorAt({50, 110}), kBlack);

    // The point of release counts as a last move, from 70 to 80.
    m_user.Send(platform::input::StylusUp{OnScreen({50, 80})});
    ExpectBarAt(80);
    EXPECT_NE(ColorAt({50, 80}), kBlack);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(SplitFrame, ADragThatLosesTheStylusEndsWhereTheBarWas)
{
    m_user.Send(platform::input::StylusDown{OnScreen({50, 110})});
    m_user.Send(platform::input::StylusMove{OnScreen({50, 70})});
    m_user.Send(platform::input::FocusChanged{false});
    m_user.Settle();
    ExpectBarAt(70);
    EXPECT_NE(ColorAt({50, 70}), kBlack);
}

TEST_F(SplitFrame, TheBarStaysBelowTheTopAndWithinItsLimits)
{
    // The bar takes 80 and 50 but refuses 20 and -10, so it rests at the last position allowed.
    DragBarTo(-10); // by way of 80, 50 and 20
    ExpectBarAt(50);
    // The first number is the greatest position, the second the least: 110 is taken, while 140 and
    // 170 are refused.
    m_frame.SetBarMins(120, 40);
    DragBarTo(170); // by way of 80, 110 and 140
    ExpectBarAt(110);
    // One below the least position: the call is ignored, not rounded up to 40.
    m_frame.SetSplitter(39);
    ExpectBarAt(110);
}

TEST_F(SplitFrame, DockingGivesTheFrameToOnePane)
{
    m_frame.SetDocked(CeSplitFrame::kTopDocked);
    EXPECT_FALSE(IsWindowVisible(m_top));
    EXPECT_EQ(PlaceOf(m_bottom), CeRect(0, 20, kWidth, 190));
    m_frame.ResetSplitter();
    EXPECT_TRUE(IsWindowVisible(m_top));
    ExpectBarAt(110);

    m_frame.SetBarMins(150, 0);
    m_frame.SetDocked(CeSplitFrame::kBottomDocked);
    EXPECT_TRUE(IsWindowVisible(m_bottom));
    // The pane ends at the limit of 150, not at 190 above the bottom strip.
    EXPECT_EQ(PlaceOf(m_top), CeRect(0, 20, kWidth, 150));
    m_frame.SetSplitter(90);
    ExpectBarAt(90);
}

TEST_F(SplitFrame, ChangesWaitForTheOutermostEndOfUpdate)
{
    const CeRect before = PlaceOf(m_top);
    m_frame.BeginUpdate();
    m_frame.BeginUpdate();
    m_frame.SetSplitter(60);
    m_frame.EndUpdate();
    // Two updates were begun, so the first end must not move anything yet.
    EXPECT_EQ(PlaceOf(m_top), before);
    m_frame.EndUpdate();
    ExpectBarAt(60);
}
