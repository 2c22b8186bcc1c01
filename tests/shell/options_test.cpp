/*
 * Edits the options as a user would, on both pages of the dialog, and compares the preferences,
 * the screen and the focus before and after. Edits stay in the dialog until OK, so the running
 * preferences serve as the reference meanwhile. The tests also cover a screen that must keep the
 * soft keys, the way Tab goes round, the help of each page, and scrolling under the input panel.
 */
#include "platform/common_controls.h"
#include "platform/controls.h"
#include "tests/shell/program_fixture.h"

namespace {

class Options : public ProgramTest {
protected:
    Options() { StartKlondike(); }

    void TapTab(int index)
    {
        // The rectangle is relative to the tab control, so the tap is aimed at that control too.
        CeRect tab;
        SendMessageW(Control(IDC_TABS), TCM_GETITEMRECT, index, ToParam(&tab));
        user->Tap(Control(IDC_TABS), tab.CenterPoint());
    }

    void OpenInterfacePage()
    {
        Choose(MenuItem::Options);
        TapTab(1);
    }

    void PickNextChoice(int id)
    {
        // Down moves one entry on from the current one, so the result depends on the value before:
        // a limit of 3 minutes becomes 5.
        user->Tap(Control(id));
        user->PressKey(VK_DOWN);
        user->PressKey(VK_RETURN);
    }

    void EditEverything()
    {
        Choose(MenuItem::Options);
        user->Tap(Control(IDC_TIMED_GAME));
        PickNextChoice(IDC_TIME_LIMIT);
        TapTab(1);
        PickNextChoice(IDC_PLAY_MODE);
        // The background comes last because it opens a dialog of its own. Right picks another
        // colour there and OK closes only that dialog, so Options is still open when this returns
        // and the caller must close it.
        for (const int id :
             {IDC_CARD_BACK, IDC_ANIMATION, IDC_SHOW_TIMER, IDC_SOFTKEY_MENU, IDC_BACKGROUND})
            user->Tap(Control(id));
        user->PressKey(VK_RIGHT);
        TapBarButton(IDOK);
    }

    std::vector<COLORREF> StockPicture()
    {
        return device->Pixels(Player().RectOf(Field().Metrics().TopOf(0)));
    }
};

TEST_F(Options, OkAppliesEveryOptionAtOnceAndForGood)
{
    const auto oldBack = StockPicture();
    Preferences expected = Prefs();
    EditEverything();
    // The chosen colour is read off the screen, since the preferences do not have it before OK.
    expected.bgColor = device->Pixel(WindowRectOf(Control(IDC_BACKGROUND)).CenterPoint());
    ASSERT_NE(expected.bgColor, Prefs().bgColor);
    TapBarButton(IDOK);

    expected.timedGame = expected.animation = expected.showTimer = false;
    expected.timeLimit = 5;
    expected.playMode = PlayMode::KeyboardCardWise;
    expected.cardBack = 1;
    expected.softkeyMenu = true;
    EXPECT_EQ(Prefs(), expected);
    EXPECT_NE(StockPicture(), oldBack);

    const CeRect field = WindowRectOf(Field());
    // The bottom eighth of the field, where the clock would be drawn. With the timer off it must
    // be plain background.
    const CeRect lowestStrip(0, field.bottom - field.Height() / 8, field.right, field.bottom);
    EXPECT_THAT(device->Pixels(lowestStrip), testing::Each(expected.bgColor)) << "without a clock";

    const auto dealt = Table();
    TapStock();
    EXPECT_NE(Table(), dealt) << "played from the keys";
    TapBarButton(IDM_MENU);
    // Home and four steps down reach the fifth entry.
    for (const UINT key : {VK_HOME, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN})
        user->PressKey(key);
    EXPECT_EQ(DialogTitle(), u"Game Rules") << "only the soft keys' menu has Help";
    TapBarButton(IDOK);
    // Longer than the 5 minutes just chosen, which no longer matter as the game is not timed.
    user->Wait(6min);
    EXPECT_TRUE(IsPlaying());

    QuitAndStart();
    EXPECT_EQ(Prefs(), expected);
}

TEST_F(Options, CancelDiscardsEveryEdit)
{
    const Preferences before = Prefs();
    EditEverything();
    // Cancel is the last entry of the dialog's menu.
    for (const UINT key : {VK_F2, VK_END, VK_RETURN})
        user->PressKey(key);
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(Prefs(), before);
}

TEST_F(Options, TheCardBacksGoRoundAndALimitNotOnOfferBecomesTheLongest)
{
    // 7 minutes is not in the list, whose longest is 10, and 3 is the last of the four card backs.
    Prefs().timeLimit = 7;
    Prefs().cardBack = 3;
    OpenInterfacePage();
    // The limit is on the page that is hidden, yet OK takes its value as well.
    EXPECT_FALSE(IsWindowVisible(Control(IDC_TIME_LIMIT)));
    user->Tap(Control(IDC_CARD_BACK));
    TapTopBarOk();
    EXPECT_EQ(Prefs().cardBack, 0U);
    EXPECT_EQ(Prefs().timeLimit, 10U);
}

TEST_F(Options, AScreenWithoutTheIconBarsPicturesKeepsTheSoftKeys)
{
    if (g_bHighResBuild)
        GTEST_SKIP() << "every screen of this build has the pictures";
    // The constructor has already started the program on the default screen, so it must be closed
    // before the device is replaced.
    Quit();
    PowerOn({.screen = {{320, 320}, 131}});
    StartKlondike();
    ASSERT_TRUE(Prefs().softkeyMenu);
    // Choose counts its steps in the icon bar's menu, which this screen does not use, so the
    // command is posted directly.
    PostMessageW(*g_pMainWnd, WM_COMMAND, IDM_OPTIONS, 0);
    user->Settle();
    TapTab(1);
    const HWND softkeys = Control(IDC_SOFTKEY_MENU);
    EXPECT_FALSE(IsWindowVisible(softkeys));
    // The hidden box cannot be tapped, so it is cleared by message. OK must keep the soft keys all
    // the same.
    SendMessageW(softkeys, BM_SETCHECK, BST_UNCHECKED, 0);
    TapBarButton(IDOK);
    EXPECT_TRUE(IsPlaying());
    EXPECT_TRUE(Prefs().softkeyMenu);
}

TEST_F(Options, TabGoesRoundAPageAndItsTabsAndTheFocusIsAlwaysSeen)
{
    Choose(MenuItem::Options);
    // The focus starts on the tabs, where Right turns to the second page. The loop then ends on
    // the tabs again, which closes the circle.
    user->PressKey(VK_RIGHT);
    for (const int id : {IDC_PLAY_MODE, IDC_CARD_BACK, IDC_BACKGROUND, IDC_ANIMATION,
                         IDC_SHOW_TIMER, IDC_SOFTKEY_MENU, IDC_TABS}) {
        SCOPED_TRACE(id);
        CeRect place = WindowRectOf(Control(id));
        place.left = std::max(place.left, 0); // the tabs begin beside the screen
        // Taken before Tab is pressed, so that a control that gains the focus without showing it
        // fails the test.
        const auto unfocused = device->Pixels(place);
        user->PressKey(VK_TAB);
        EXPECT_EQ(GetFocus(), Control(id));
        EXPECT_FALSE(device->Pixels(place) == unfocused);
    }
}

TEST_F(Options, EachPageHasItsOwnHelpAndComesBackAsItWasLeft)
{
    OpenInterfacePage();
    std::vector<std::vector<COLORREF>> texts;
    for (const auto& [tab, id] : {std::pair{0, IDC_TIMED_GAME}, {1, IDC_ANIMATION}}) {
        TapTab(tab);
        user->Tap(Control(id));
        for (const UINT key : {VK_F2, VK_HOME, VK_RETURN})
            user->PressKey(key);
        ASSERT_EQ(DialogTitle(), u"Help");
        // The help text has the focus, so this is its picture. The two pictures are compared at
        // the end.
        texts.push_back(device->Pixels(WindowRectOf(GetFocus())));
        TapBarButton(IDOK);
        EXPECT_EQ(GetFocus(), Control(id));
        // Closing Help leads back to Options, which still keeps the main window disabled.
        EXPECT_FALSE(IsWindowEnabled(*g_pMainWnd));
    }
    EXPECT_NE(texts[0], texts[1]);
    TapBarButton(IDOK);
    EXPECT_TRUE(IsPlaying());
}

TEST_F(Options, APageThatTheInputPanelCutsShortScrollsToItsFocus)
{
    user->Send(input::ScreenRotated{});
    OpenInterfacePage();
    const HWND lowest = Control(IDC_SOFTKEY_MENU);
    const HWND page = GetParent(lowest);
    // Reads the style afresh at each call, as the scroll bar comes and goes with the input panel.
    const auto scrolls = [&] { return (GetWindowLongW(page, GWL_STYLE) & WS_VSCROLL) != 0; };
    const int unscrolledTop = WindowRectOf(lowest).top;
    // Gives the lowest control the focus, which the page must then keep in view when the panel
    // shortens it.
    user->Tap(lowest);
    EXPECT_FALSE(scrolls());

    user->Send(input::InputPanelChanged{true});
    EXPECT_TRUE(scrolls());
    EXPECT_LE(WindowRectOf(lowest).bottom, WindowRectOf(page).bottom);
    EXPECT_EQ(WindowRectOf(Control(IDC_TABS)).top, WindowRectOf(page).bottom);
    // Far more notches than the page is long: scrolling up must stop at the top.
    user->Send(input::Wheel{WindowRectOf(lowest).CenterPoint(), 20});
    EXPECT_EQ(WindowRectOf(lowest).top, unscrolledTop);

    // Scrolls down again, so that hiding the panel has an offset to undo.
    user->Send(input::Wheel{WindowRectOf(page).TopLeft(), -1});
    EXPECT_LT(WindowRectOf(lowest).top, unscrolledTop);
    user->Send(input::InputPanelChanged{false});
    EXPECT_FALSE(scrolls());
    EXPECT_EQ(WindowRectOf(lowest).top, unscrolledTop);
}

} // namespace
