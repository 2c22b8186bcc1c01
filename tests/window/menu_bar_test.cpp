/*
 * Exercises CMenuBar in its plain and its soft-key mode, each built from a resource number of its
 * own. A lookup fills a CMenuBarItem, the item is handed to the call that changes it, and the
 * result is read back from the toolbar or the menu itself through the two StateOf overloads.
 * Switching mode replaces the bar's window, so handles and items are fetched again afterwards.
 */
#include "platform/menu_bar.h"
#include "platform/menus.h"
#include "tests/window/window_test.h"
#include "window/menu_bar.h"

namespace {

class MenuBar : public WindowTest {
protected:
    CMenuBar Make(UINT barId, UINT softkeyBarId, bool softkeyMode)
    {
        return {m_parent, GetAppInstance(), barId, softkeyBarId, softkeyMode, 0, 0, 0};
    }

    CMenuBarItem m_item;
};

UINT StateOf(HMENU menu, UINT command)
{
    MENUITEMINFOW info{.cbSize = sizeof info, .fMask = MIIM_STATE};
    // The check matters because an unchecked, enabled item also has state 0, which a failed lookup
    // would otherwise seem to report.
    EXPECT_TRUE(GetMenuItemInfoW(menu, command, FALSE, &info));
    return info.fState;
}

// Gives -1 when the bar has no button with this command, which is how a deletion is recognised.
LRESULT StateOf(const CMenuBar& bar, UINT command)
{
    return SendMessageW(bar.GetMenuBarHWND(), TB_GETSTATE, command, 0);
}

} // namespace

TEST_F(MenuBar, SwitchingReplacesTheBarWindow)
{
    CMenuBar bar = Make(IDR_PLAIN_BAR, IDR_TWO_KEYS, false);
    const HWND plain = bar.GetMenuBarHWND();
    // Asking for the mode or the number already in force returns false and keeps the same window.
    EXPECT_FALSE(bar.SetSoftkeyMode(false));
    EXPECT_FALSE(bar.SetBarID(IDR_PLAIN_BAR));
    EXPECT_TRUE(IsWindowVisible(plain));

    EXPECT_TRUE(bar.SetSoftkeyMode(true));
    EXPECT_FALSE(IsWindow(plain));
    m_user.PressKey(VK_F1);
    EXPECT_THAT(m_parent.commands, ElementsAre(IDM_OPEN));
    EXPECT_NE(bar.GetMenuHandle(IDM_GO), nullptr);

    // In soft-key mode this changes the soft-key number alone; the plain number is still there
    // after switching back.
    EXPECT_TRUE(bar.SetBarID(IDR_ONE_KEY));
    EXPECT_EQ(bar.GetMenuHandle(IDM_MORE), nullptr);
    bar.SetSoftkeyMode(false);
    EXPECT_EQ(bar.GetBarID(), IDR_PLAIN_BAR);
}

TEST_F(MenuBar, WithoutSoftKeysThatModeHasNoBar)
{
    // Counted before the bar exists and compared after the inner scope has destroyed it, so a
    // window left behind would show.
    const std::size_t windows = platform::LiveWindowCount();
    {
        CMenuBar bar = Make(IDR_PLAIN_BAR, 0, true);
        EXPECT_EQ(bar.GetMenuBarHWND(), nullptr);
        EXPECT_FALSE(bar.IsMenuButtonHidden(IDM_GO));
        bar.SetSoftkeyMode(false);
        EXPECT_TRUE(IsWindowVisible(bar.GetMenuBarHWND()));
    }
    EXPECT_EQ(platform::LiveWindowCount(), windows);
}

TEST_F(MenuBar, FailuresAreShownAndLeaveItUsable)
{
    // Each failure opens a box that waits for a key. The calls therefore run as the user's
    // program, while the code below reads and dismisses the boxes one after the other; the
    // expectations inside are reached only after the second box is closed.
    m_user.Run([&] {
        CMenuBar(nullptr, GetAppInstance(), IDR_PLAIN_BAR, 0, false, 0, 0, 0);
        CMenuBar bar = Make(1234, 0, false);
        EXPECT_EQ(bar.GetMenuBarHWND(), nullptr);
        bar.SetBarID(IDR_PLAIN_BAR);
        EXPECT_NE(bar.GetMenuBarHWND(), nullptr);
    });
    EXPECT_THAT(ActiveBoxText(), testing::HasSubstr("Window was empty."));
    m_user.PressKey(VK_RETURN);
    EXPECT_THAT(ActiveBoxText(), testing::HasSubstr("resource"));
    m_user.PressKey(VK_RETURN);
    EXPECT_FALSE(m_user.ProgramIsRunning());
}

TEST_F(MenuBar, AButtonIsChangedThroughItsItem)
{
    CMenuBar bar = Make(IDR_PLAIN_BAR, IDR_TWO_KEYS, false);
    ASSERT_TRUE(bar.GetItem_BtnBtn(IDM_GO, 0, m_item));
    bar.CheckItem(m_item, CMenuBar::Toggle);
    bar.EnableItem(m_item, false);
    // The button is checked but no longer enabled, so only TBSTATE_CHECKED is left; the second
    // toggle brings the state to 0.
    EXPECT_EQ(StateOf(bar, IDM_GO), TBSTATE_CHECKED);
    bar.CheckItem(m_item, CMenuBar::Toggle);
    EXPECT_EQ(StateOf(bar, IDM_GO), 0);

    // Painting the earlier state changes first means that only the new text can alter the pixels
    // compared below.
    m_user.Settle();
    const CeRect area = WindowRectOf(bar.GetMenuBarHWND());
    const auto before = m_device.Pixels(area);
    bar.SetItemText(m_item, u"Start");
    m_user.Settle();
    EXPECT_TRUE(m_device.Pixels(area) != before);

    bar.ShowItem(m_item, false);
    EXPECT_TRUE(bar.IsMenuButtonHidden(IDM_GO));
    bar.DeleteItem(m_item);
    EXPECT_EQ(StateOf(bar, IDM_GO), -1);

    bar.SetSoftkeyMode(true);
    EXPECT_FALSE(bar.GetItem_BtnBtn(IDM_GO, 0, m_item));
}

TEST_F(MenuBar, AMenuItemIsFoundAndChangedInEitherMode)
{
    for (const bool softkeyMode : {false, true}) {
        CMenuBar bar = Make(IDR_PLAIN_BAR, IDR_TWO_KEYS, softkeyMode);
        const HMENU menu = bar.GetMenuHandle(IDM_VIEW);
        // The lookup takes one number for each mode: IDM_SMALL is sought in the plain bar,
        // IDM_LARGE in the soft-key bar.
        const UINT command = softkeyMode ? IDM_LARGE : IDM_SMALL;
        ASSERT_TRUE(bar.GetItem_ItemItem(IDM_SMALL, IDM_LARGE, m_item));
        bar.CheckItem(m_item, CMenuBar::Toggle);
        EXPECT_EQ(StateOf(menu, command), MF_CHECKED);
        bar.CheckItem(m_item, CMenuBar::Toggle);
        bar.EnableItem(m_item, false);
        EXPECT_EQ(StateOf(menu, command), MF_GRAYED);
        // IDM_MORE is not found in the plain bar, so this succeeds only in soft-key mode, where
        // IDM_LARGE is sought instead.
        EXPECT_EQ(bar.GetItem_ItemItem(IDM_MORE, IDM_LARGE, m_item), softkeyMode);
    }
}

TEST_F(MenuBar, ARadioCheckMovesWithinItsGroup)
{
    CMenuBar bar = Make(IDR_PLAIN_BAR, IDR_TWO_KEYS, true);
    CMenuBarItem small;
    CMenuBarItem large;
    bar.GetItem_BtnItem(0, IDM_SMALL, small);
    bar.GetItem_ItemItem(IDM_VIEW, 0, IDM_LARGE, large);
    // Gives the radio call a mark to take away; otherwise the unchecked state below would prove
    // nothing.
    bar.CheckItem(small, CMenuBar::Check);
    bar.CheckRadioItem(small, large, large);
    EXPECT_EQ(StateOf(bar.GetMenuHandle(0), IDM_SMALL), MF_UNCHECKED);
    EXPECT_EQ(StateOf(bar.GetMenuHandle(0), IDM_LARGE), MF_CHECKED);
}

TEST_F(MenuBar, ASubmenuIsFoundByItsWholeText)
{
    CMenuBar bar = Make(IDR_PLAIN_BAR, IDR_TWO_KEYS, false);
    EXPECT_FALSE(bar.GetItem_SubSub(IDM_FILE, IDS_ZOOM, 0, m_item));
    ASSERT_TRUE(bar.GetItem_SubSub(IDS_ZOOM, 0, m_item));
    // For a submenu the item carries the menu handle in dwId instead of a command number.
    EXPECT_EQ(FromParam<HMENU>(m_item.dwId), GetSubMenu(bar.GetMenuHandle(IDM_VIEW), 0));
    EXPECT_EQ(m_item.dwItem, 1);
    bar.SetItemText(m_item, u"Go");
    // The number names a text, not a command: the submenu is found through IDM_GO now that it
    // reads Go.
    EXPECT_TRUE(bar.GetItem_SubSub(IDM_VIEW, IDM_GO, 0, m_item));

    bar.SetSoftkeyMode(true);
    ASSERT_TRUE(bar.GetItem_BtnSub(0, IDS_ZOOM, m_item));
    EXPECT_NE(bar.GetMenuHandle(0, 2), nullptr);
    bar.DeleteItem(m_item);
    EXPECT_EQ(bar.GetMenuHandle(0, 2), nullptr);
}
