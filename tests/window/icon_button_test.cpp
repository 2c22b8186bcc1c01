/*
 * Drives a strip of buttons with the stylus and a simulated clock, and compares the commands that
 * reach the parent. The fixture starts with two buttons, ids 10 and 20, each 40 wide, on a strip
 * of 200 by 40, so the right part of the strip is empty. Later tests look at layout and pixels.
 * TakeCommands empties the parent's record, so that the next comparison sees only what came after
 * it.
 */
#include "platform/controls.h"
#include "resources/resource.h"
#include "tests/window/window_test.h"
#include "window/icon_button.h"

namespace {

using namespace std::chrono_literals;
using platform::input::StylusDown;
using platform::input::StylusUp;

constexpr UINT kFirst = 10;
constexpr UINT kSecond = 20;
constexpr POINT kOnFirst{10, 20};
constexpr POINT kOnSecond{60, 20};
constexpr CeIconButtonBase* kNone = nullptr;

CeIconButtonBase* NewButton(UINT id)
{
    // The strip settles the height, so 0 is enough here. The tests hand the button over and do not
    // delete it themselves.
    return new CeIconButtonBase({0, 0, 40, 0}, id);
}

WPARAM First(int code)
{
    // A command carries the button's id in the low word and the notification code in the high
    // word.
    return MAKEWPARAM(kFirst, code);
}

class IconButton : public WindowTest {
protected:
    IconButton()
    {
        m_strip.Create({0, 0, 200, 40}, m_parent, nullptr);
        m_strip.AddButton(m_first);
        m_strip.AddButton(m_second);
        m_user.Settle();
    }

    void Press(POINT point) { m_user.Send(StylusDown{OnScreen(point)}); }
    void Lift(POINT point) { m_user.Send(StylusUp{OnScreen(point)}); }

    void Repaint()
    {
        m_strip.Invalidate(FALSE);
        m_user.Settle();
    }

    std::vector<UINT> Ids()
    {
        std::vector<UINT> ids;
        // Positions start at 1, and a null button marks the end.
        for (WORD pos = 1; m_strip.GetButton(pos); ++pos)
            ids.push_back(m_strip.GetButton(pos)->GetID());
        return ids;
    }

    static CeRect RectOf(const CeIconButtonBase* button)
    {
        CeRect rect;
        button->GetButtonRect(&rect);
        return rect;
    }

    CeIconButton m_strip;
    // These pointers are good only while the button is on the strip; tests that remove one go on
    // with its id.
    CeIconButtonBase* m_first = NewButton(kFirst);
    CeIconButtonBase* m_second = NewButton(kSecond);
};

} // namespace

TEST_F(IconButton, ButtonsAreAddedAndRemovedByPositionOrId)
{
    m_strip.AddButtonAfter(kFirst, NewButton(11));
    // An unknown id puts the button at the end.
    m_strip.AddButtonAfter(99, NewButton(30));
    m_strip.InsertButtonAtPos(1, NewButton(5));
    EXPECT_THAT(Ids(), ElementsAre(5, kFirst, 11, kSecond, 30));

    // The argument's type selects the meaning: UINT is an id and WORD a position. The unknown id
    // 99 removes nothing, and WORD{2} then removes kFirst from 5, 10, 11, 30.
    m_strip.RemoveButton(UINT{99});
    m_strip.RemoveButton(kSecond);
    m_strip.RemoveButton(WORD{2});
    EXPECT_THAT(Ids(), ElementsAre(5, 11, 30));
    EXPECT_EQ(m_strip.GetButton(WORD{0}), kNone);
}

TEST_F(IconButton, ATapIsAnnouncedAndThenDelivered)
{
    Press(kOnFirst);
    EXPECT_TRUE(m_first->GetPressed());
    Lift(kOnFirst);
    EXPECT_FALSE(m_first->GetPressed());
    EXPECT_THAT(m_parent.TakeCommands(), ElementsAre(First(IBN_PRESSED), First(IBN_CLICKED)));

    // A parent that refuses the press keeps the button from looking pressed, but the click still
    // follows.
    m_parent.vetoedCode = IBN_PRESSED;
    Press(kOnFirst);
    EXPECT_FALSE(m_first->GetPressed());
    Lift(kOnFirst);
    EXPECT_THAT(m_parent.TakeCommands(), ElementsAre(First(IBN_PRESSED), First(IBN_CLICKED)));
}

TEST_F(IconButton, TheButtonChosenLastIsClickedWhereverOnTheStripTheStylusLifts)
{
    // The stylus crosses the second button and lifts at 170, where there is none, so the second is
    // still the chosen one.
    m_user.Drag(OnScreen(kOnFirst), OnScreen({170, 20}));
    EXPECT_THAT(m_parent.commands,
                ElementsAre(First(IBN_PRESSED), MAKEWPARAM(kSecond, IBN_CLICKED)));
}

TEST_F(IconButton, RepeatsSpeedUpAndStartSlowWithEveryPress)
{
    for (int press = 0; press < 2; ++press) {
        Press(kOnFirst);
        m_parent.commands.clear();
        // The first repeat takes 300 ms, the next two 200 and then 50. The second press starts
        // again at 300, so the speed must not carry over.
        for (const auto interval : {300ms, 200ms, 200ms, 50ms, 50ms}) {
            m_user.Wait(interval - 1ms);
            EXPECT_THAT(m_parent.commands, IsEmpty());
            m_user.Wait(1ms);
            EXPECT_THAT(m_parent.TakeCommands(), ElementsAre(First(IBN_REPEAT)));
        }
        Lift(kOnFirst);
        // A second without further repeats shows that lifting stopped the timer.
        m_user.Wait(1s);
        EXPECT_THAT(m_parent.commands, ElementsAre(First(IBN_CLICKED)));
    }
}

TEST_F(IconButton, ASingleTapWaitsForASecondOne)
{
    m_first->SetSupportsDoubleClick(true);
    m_user.Tap(OnScreen(kOnFirst));
    // The click is held back for 250 ms, in which a second tap would turn it into a double click.
    m_user.Wait(249ms);
    EXPECT_THAT(m_parent.TakeCommands(), ElementsAre(First(IBN_PRESSED)));
    m_user.Wait(1ms);
    EXPECT_THAT(m_parent.TakeCommands(), ElementsAre(First(IBN_CLICKED)));

    m_user.Tap(OnScreen(kOnFirst));
    m_user.Tap(OnScreen(kOnFirst));
    m_user.Wait(1s);
    // The second tap is not announced again, and no single click is left over.
    EXPECT_THAT(m_parent.commands, ElementsAre(First(IBN_PRESSED), First(IBN_DBLCLK)));
}

TEST_F(IconButton, TheArrowWidensItsButtonAndReportsItsOwnTaps)
{
    m_first->DisplayArrow(true);
    Repaint();
    EXPECT_GT(CountPixels({40, 0, 40 + SCALEX(10), 40}, kBlack), 0);
    // Without the arrow this point would belong to the second button, which begins at 39.
    m_user.Tap(OnScreen({42, 20}));
    m_user.Tap(OnScreen(kOnFirst));
    EXPECT_THAT(m_parent.commands,
                ElementsAre(First(IBN_ARROW), First(IBN_PRESSED), First(IBN_CLICKED)));
}

TEST_F(IconButton, AHoldIsReportedUnlessTheButtonHasAToolTip)
{
    m_first->SetSupportsContext(true);
    m_second->SetToolTipText(std::u16string(500, u'x').c_str());
    for (const POINT point : {kOnFirst, kOnSecond}) {
        Press(point);
        m_user.Wait(3s);
        // Neither button announces its press while it is held.
        EXPECT_THAT(m_parent.commands, IsEmpty());
        Lift(point);
        m_parent.commands.clear();
    }
    EXPECT_THAT(m_parent.notifications,
                ElementsAre(testing::FieldsAre(m_strip.m_hWnd, kFirst, GN_CONTEXTMENU)));
    // The buttons overlap by one pixel by default, so the second starts at 40 - 1 = 39. A text of
    // 500 characters must not spill over into this rectangle.
    EXPECT_EQ(RectOf(m_second), CeRect(39, 0, 79, 40)); // lies behind the text in the record
}

TEST_F(IconButton, DisablingEndsAPress)
{
    Press(kOnFirst);
    m_strip.EnableWindow(FALSE);
    EXPECT_FALSE(m_first->GetPressed());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(IconButton, AButtonRemovedDuringItsPressIsNotClickedAndDoesNotKeepTheStylus)
{
    // Moves into the place of the removed button and so lies under the stylus when it lifts, yet
    // must not be clicked.
    m_strip.AddButton(NewButton(30));
    Press(kOnSecond);
    m_strip.RemoveButton(kSecond);
    Lift(kOnSecond);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_THAT(m_parent.commands, ElementsAre(MAKEWPARAM(kSecond, IBN_PRESSED)));
}

TEST_F(IconButton, ATapUnderWayStaysWithItsButtonWhileOthersComeAndGo)
{
    m_second->SetSupportsDoubleClick(true);
    m_user.Tap(OnScreen(kOnSecond));
    // The waiting button moves from position 2 to 3, then to 4, and back to 3 after the removal. A
    // tap remembered by position would reach another button.
    m_strip.InsertButtonAtPos(1, NewButton(5));
    m_strip.AddButtonAfter(5, NewButton(6));
    m_strip.RemoveButton(kFirst);
    m_user.Wait(1s);
    EXPECT_THAT(m_parent.commands,
                ElementsAre(MAKEWPARAM(kSecond, IBN_PRESSED), MAKEWPARAM(kSecond, IBN_CLICKED)));
}

TEST_F(IconButton, SubsumingTakesAControlsPlaceAndId)
{
    const HWND control = AddChild(WC_BUTTON, {10, 50, 70, 90}, 0, IDC_APPLY);
    // Created right after the control to be its follower in the z-order, where the strip has to
    // slip in.
    const HWND next = AddChild(WC_STATIC, {});
    CeIconButton strip;
    ASSERT_TRUE(strip.Subsume(control, nullptr));
    EXPECT_FALSE(IsWindow(control));
    EXPECT_EQ(strip.GetWindow(GW_HWNDNEXT), next);

    m_user.Settle();
    // The last pixel inside the control's old rectangle.
    m_user.Tap(OnScreen({69, 89}));
    EXPECT_THAT(m_parent.commands, testing::Contains(MAKEWPARAM(IDC_APPLY, IBN_CLICKED)));
}

TEST_F(IconButton, TheLayoutFollowsPaddingEdgeAndFrameStyle)
{
    m_strip.SetButtonPadding(5);
    m_strip.SetLook(true, kBlue);
    // CLR_INVALID leaves the blue set before it in place, as the gap between the buttons shows
    // below.
    m_strip.SetLook(true, CLR_INVALID);
    m_second->SetBorder(true, CeIconButtonBase::kEdgeTopAndBottom, 0, true, kRed);
    Repaint();
    // The frame takes 1 pixel, the first button 40 and the padding 5, hence 46. The frame also
    // trims the top and bottom to 1 and 39.
    EXPECT_EQ(RectOf(m_second), CeRect(46, 1, 86, 39));
    // Two lines, one above and one below, each as long as the button is wide.
    EXPECT_EQ(CountPixels({0, 0, 200, 40}, kRed), 2 * 40);
    EXPECT_EQ(ColorAt({42, 20}), kBlue);
}

TEST_F(IconButton, FramesAndFacesShowTheStateWithoutLeaking)
{
    const std::size_t objects = platform::LiveGdiObjectCount();
    m_strip.SetButtonPadding(0);
    m_first->SetColors(kRed, kBlue, false, 0, 0);
    const auto face = [&](COLORREF color) {
        // Repaints first, so that the count belongs to the style just set.
        Repaint();
        return CountPixels(RectOf(m_first), color);
    };
    EXPECT_EQ(face(kRed), 40 * 40);
    m_first->SetBorder(true, CeIconButtonBase::kEdgeEtched, 1, true, kBlack);
    // The etched frame takes two pixels on each side: 40 - 4 = 36.
    EXPECT_EQ(face(kRed), 36 * 36);
    m_first->SetBorder(true, CeIconButtonBase::kEdgeRaised, 1, false, kBlack);
    EXPECT_EQ(face(kRed), 37 * 38);

    m_strip.SetGroupChecked(kFirst);
    EXPECT_EQ(face(kBlue), 38 * 38);
    m_first->SetRounded(true);
    EXPECT_GT(face(kBlue), 36 * 36);
    // Checking one button of the group unchecks the other, so no blue remains on the first.
    m_strip.SetGroupChecked(kSecond);
    EXPECT_EQ(face(kBlue), 0);
    EXPECT_EQ(platform::LiveGdiObjectCount(), objects);
}

TEST_F(IconButton, TheParentMayPaintTheBackgrounds)
{
    m_parent.onMessage = [&](UINT uMsg, WPARAM wParam, LPARAM lParam) {
        if (uMsg != UM_ICONBUTTON_BKGND || wParam == kSecond)
            return FALSE;
        const auto* request = FromParam<IconButtonBkgnd*>(lParam);
        // For the strip's own background wParam holds its address, and for a button its id. The
        // second button was turned down above and falls back to the system colour.
        FillSolidRect(request->hdc, request->rc,
                      FromParam<CeIconButton*>(wParam) == &m_strip ? kBlue : kRed);
        return TRUE;
    };
    Repaint();
    EXPECT_EQ(ColorAt(kOnFirst), kRed);
    EXPECT_EQ(ColorAt(kOnSecond), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(ColorAt({150, 20}), kBlue);
}

TEST_F(IconButton, IconsAreShownByStateAndFreedWithTheirButton)
{
    const std::size_t objects = platform::LiveGdiObjectCount();
    const auto covered = [&] {
        // Settles without invalidating, so the setters have to ask for the repaint themselves.
        m_user.Settle();
        return 30 * 30 - CountPixels({5, 5, 35, 35}, kWhite);
    };
    m_first->SetColors(kWhite, kWhite, false, 0, 0);
    // Antialiasing would mix red with white at the edges, and the count of pure red could no
    // longer equal the covered pixels.
    m_first->SetIconText(u"I", u"Tahoma", 8, FW_BOLD, 0, 0, NONANTIALIASED_QUALITY, kRed, 30, 30,
                         false);
    const int letter = covered();
    EXPECT_GT(letter, 0);
    EXPECT_EQ(CountPixels({17, 5, 23, 35}, kRed), letter);

    m_first->SetPressedIcon(LoadIconW(GetAppInstance(), MAKEINTRESOURCE(IDI_APP)), 30, 30);
    // The pressed icon must not show until the button is checked.
    EXPECT_EQ(covered(), letter);
    m_first->SetChecked(true, false);
    EXPECT_GT(covered(), 2 * letter);

    // Ends the life of m_first and m_second too, so neither may be used after this.
    m_strip.RemoveButtons(true);
    EXPECT_EQ(platform::LiveGdiObjectCount(), objects);
}
