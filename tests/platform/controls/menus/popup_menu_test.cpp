/*
 * Opens popup menus over an owner window and works them by keys, stylus, wheel and outside events.
 * Open starts TrackPopupMenuEx through m_user.Run and comes back with the menu showing; the test
 * then acts and compares the owner's log, which holds the start and end of the menu loop and any
 * command. Tests on a short screen build their own long menus.
 */
#include "platform/gdi.h"
#include "tests/platform/controls/menus/menu_fixture.h"

namespace {

namespace input = platform::input;

constexpr POINT kCorner{10, 50};
// These points hold for a menu opened at kCorner. kOnLarge lies in the submenu and hits an item
// only while that is open.
constexpr POINT kOnNew{30, 60};
constexpr POINT kOnGrey{30, 80};
constexpr POINT kOnCards{30, 105};
constexpr POINT kOnLarge{130, 125};
constexpr POINT kOutside{200, 250};

class PopupMenus : public MenuFixture {
protected:
    using MenuFixture::MenuFixture;

    void Open(POINT at = kCorner, UINT flags = TPM_LEFTALIGN)
    {
        m_user.Run([=, this] { TrackPopupMenuEx(m_menu, flags, at.x, at.y, m_owner, nullptr); });
    }

    HMENU m_menu = GetSubMenu(LoadMenuW(nullptr, MAKEINTRESOURCE(IDR_TEST_MENU)), 0);
};

TEST_F(PopupMenus, AreWorkedByTheKeys)
{
    // Nothing is highlighted at first, so the first Enter does nothing. Down skips the grey item
    // and the separator, which is why two presses reach the submenu's item. Moving past either end
    // wraps round. Enter opens a submenu with its first item highlighted, and Escape in a submenu
    // closes just that one.
    const std::pair<std::vector<UINT>, Log> cases[] = {
        {{VK_RETURN, VK_DOWN, VK_RETURN}, Chose(CMD_NEW)},
        {{VK_UP, VK_SPACE}, Chose(CMD_ABOUT)},
        {{VK_END, VK_DOWN, VK_LEFT, VK_RETURN}, Chose(CMD_NEW)},
        {{VK_DOWN, VK_DOWN, VK_RIGHT, VK_DOWN, VK_RETURN}, Chose(CMD_LARGE)},
        {{VK_DOWN, VK_DOWN, VK_RETURN, VK_RETURN}, Chose(CMD_SMALL)},
        {{VK_DOWN, VK_DOWN, VK_RIGHT, VK_ESCAPE, VK_DOWN, VK_RETURN}, Chose(CMD_ABOUT)},
        {{VK_DOWN, VK_ESCAPE}, Cancelled()},
    };
    for (const auto& [keys, expected] : cases) {
        Open();
        Press(keys);
        EXPECT_EQ(TakeLog(), expected) << testing::PrintToString(keys);
    }
}

TEST_F(PopupMenus, AreWorkedByTheStylus)
{
    // A tap on the grey item chooses nothing and leaves the menu open, but closes a submenu. In
    // the last case kOnLarge is therefore outside the menu, and the tap there cancels.
    const std::pair<std::vector<POINT>, Log> cases[] = {
        {{kOnGrey, kOnNew}, Chose(CMD_NEW)},
        {{kOnCards, kOnCards, kOnLarge}, Chose(CMD_LARGE)},
        {{kOnCards, kOnNew}, Chose(CMD_NEW)},
        {{kOnCards, kOutside}, Cancelled()},
        {{kOnCards, kOnGrey, kOnLarge}, Cancelled()},
    };
    const auto windowCount = platform::LiveWindowCount();
    for (const auto& test : cases) {
        Open();
        for (const POINT point : test.first)
            m_user.Tap(point);
        EXPECT_EQ(TakeLog(), test.second) << "case " << &test - cases;
        // The count from before the menu opened must be reached again, so no popup window is left
        // over.
        EXPECT_EQ(platform::LiveWindowCount(), windowCount);
    }
}

TEST_F(PopupMenus, HighlightWhatTheStylusIsOverAndLeaveTheFocusAlone)
{
    Open();
    m_user.Send(input::StylusDown{kOnNew});
    EXPECT_EQ(m_device.Pixel({kCorner.x + 3, kOnNew.y}), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(GetFocus(), m_owner);

    m_user.Send(input::StylusMove{kOutside});
    EXPECT_EQ(m_device.CountPixels(PopupRect(), GetSysColor(COLOR_HIGHLIGHT)), 0);
    m_user.Send(input::StylusUp{kOutside});
    // Lifting the stylus outside after pressing inside does not cancel: the menu call has not
    // returned.
    EXPECT_TRUE(m_user.ProgramIsRunning());
}

TEST_F(PopupMenus, AreCancelledByWhatHappensAroundThem)
{
    const std::pair<input::Event, Log> cases[] = {
        {input::ScreenRotated{}, Cancelled()},
        {input::CloseRequested{}, {WM_ENTERMENULOOP, WM_EXITMENULOOP, WM_CLOSE}},
        {input::FocusChanged{false}, Cancelled()},
    };
    for (const auto& [event, expected] : cases) {
        Open();
        // Opens the submenu first, so that both levels have to go.
        Press({VK_DOWN, VK_DOWN, VK_RIGHT});
        m_user.Send(event);
        EXPECT_EQ(TakeLog(), expected) << "event " << event.index();
    }
}

TEST_F(PopupMenus, EndWithTheirOwner)
{
    Open();
    DestroyWindow(m_owner);
    m_user.Settle();
    EXPECT_FALSE(m_user.ProgramIsRunning());
    EXPECT_EQ(platform::LiveWindowCount(), 0u);
}

TEST_F(PopupMenus, AreAlignedAsAskedButStayOnTheScreen)
{
    Open({200, 250}, TPM_RIGHTALIGN | TPM_BOTTOMALIGN);
    EXPECT_EQ(PopupRect().right, 200);
    EXPECT_EQ(PopupRect().bottom, 250);
    Press({VK_ESCAPE});

    // Without the shift the menu would run off the right edge and the bottom. It must end above
    // the bar, at 320 - 26 = 294.
    Open({230, 310});
    EXPECT_EQ(PopupRect().right, 240);
    EXPECT_EQ(PopupRect().bottom, 320 - kBarHeight);
}

class PopupMenusOnAShortScreen : public PopupMenus {
protected:
    PopupMenusOnAShortScreen() : PopupMenus({240, 240}) {}

    void OpenNumbered(UINT count)
    {
        m_menu = CreatePopupMenu();
        // Commands count from 1, so the number chosen is also the item's place.
        for (UINT command = 1; command <= count; ++command)
            AppendMenuW(m_menu, MF_STRING, command, u"Item");
        Open();
    }

    // Measured from the menu as it stands now, so a menu has to be open.
    POINT AboveBottom(int distance) const { return {kOnNew.x, PopupRect().bottom - distance}; }
};

TEST_F(PopupMenusOnAShortScreen, MoveTheirItemsCloserTogether)
{
    OpenNumbered(13);
    m_user.Tap(AboveBottom(3));
    EXPECT_EQ(TakeLog(), Chose(13));
}

TEST_F(PopupMenusOnAShortScreen, ScrollByArrowsWheelAndKeys)
{
    OpenNumbered(30);
    // Here the lowest strip is the scroll arrow, not an item. Thirty taps are more than are
    // needed, and those at the end of the list must choose nothing. The last item then lies just
    // above the arrow, 18 pixels from the bottom.
    for (int taps = 0; taps < 30; ++taps)
        m_user.Tap(AboveBottom(3));
    m_user.Tap(AboveBottom(18));
    EXPECT_EQ(TakeLog(), Chose(30));

    Open();
    m_user.Send(input::Wheel{kOnNew, -10});
    m_user.Tap(AboveBottom(18));
    EXPECT_EQ(TakeLog(), Chose(30));

    Open();
    // Up with nothing highlighted goes to the last item, which has to be scrolled into sight.
    Press({VK_UP});
    m_user.Tap(AboveBottom(18));
    EXPECT_EQ(TakeLog(), Chose(30));
}

} // namespace
