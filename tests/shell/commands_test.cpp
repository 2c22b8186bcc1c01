/*
 * Checks the commands given during a game of Klondike, and the ways out of each dialog. The first
 * fixture starts one game whose deal is known from a recorded line; its tests act through the
 * menu, bar and keys and compare the table, statistics, hints and clock afterwards. Time passes
 * only as the simulated user waits, so elapsed seconds can be compared exactly. The second fixture
 * instead starts the program anew for every run and records what is left behind, so that two runs
 * can be compared.
 */
#include "platform/common_controls.h"
#include "tests/shell/program_fixture.h"

namespace {

class Commands : public ProgramTest {
protected:
    Commands() { StartKlondike(); }

    // Reads the seconds straight from the main window, so it needs a running program.
    static DWORD Elapsed() { return g_pMainWnd->m_nElapsed; }
};

TEST_F(Commands, NewGameAndRestartCountTheAbandonedGameAsLost)
{
    const auto dealt = Table();
    TapStock();
    user->Wait(5s);
    Choose(MenuItem::Restart);
    EXPECT_EQ(Table(), dealt);
    EXPECT_EQ(Elapsed(), 0U);

    user->Wait(3s);
    Choose(MenuItem::NewGame);
    EXPECT_NE(Table(), dealt);
    EXPECT_NE(Prefs().curGameNumber, KlondikeLine().dealNumber);
    // Two games given up, after 5 and 3 seconds, make 8. The fields not named here stay at their
    // defaults, so neither game may count as won.
    EXPECT_EQ(Statistics(), (GameStatistics{.played = 2, .totalSeconds = 8}));
}

TEST_F(Commands, UndoTakesBackWholeMovesAndThenSaysThatItCannot)
{
    std::vector<std::vector<std::vector<WORD>>> past;
    for (const LineMove& move : std::span(KlondikeLine().moves).first(12)) {
        // The table is saved before each move, so the last entry is always what the next undo has
        // to restore.
        past.push_back(Table());
        Play({&move, 1});
    }
    for (; !past.empty(); past.pop_back()) {
        TapBarButton(IDM_UNDO);
        EXPECT_EQ(Table(), past.back());
        // The table alone would not show a card view that was left behind, so the views are
        // compared with the engine too.
        EXPECT_TRUE(ViewsEqualEngine(Field(), Engine()));
    }
    // The thirteenth undo after twelve moves has nothing to take back and must open a message,
    // which Return dismisses.
    TapBarButton(IDM_UNDO);
    EXPECT_EQ(TextOf(GetActiveWindow()), u"No Undo");
    user->PressKey(VK_RETURN);
    EXPECT_TRUE(IsPlaying());
}

TEST_F(Commands, HintsGoRoundThePossibleMovesAndBeginAgainAfterAMove)
{
    std::vector<CardPlace> flashed;
    // Runs at every presented frame and notes the place that is highlighted, if there is one.
    device->Host().OnPresent([&](platform::PixelView) {
        if (!Field().Highlight().IsNowhere())
            flashed.push_back(Field().Highlight());
    });
    // A hint flashes first where the move starts and last where it ends, so the first and last
    // places noted give the pair. The list is cleared beforehand to keep out the previous hint.
    const auto nextHint = [&] {
        flashed.clear();
        TapBarButton(IDM_SHOW_NEXT_MOVE);
        return std::pair(flashed.at(0).pile, flashed.back().pile);
    };
    // The first possible move is a tap on the stock, which has no destination and flashes pile 0
    // alone. That is why the loop below skips the first move.
    const std::pair<WORD, WORD> tapOnStock{0, 0};

    const std::vector<SolMove> moves = PossibleMoves(Engine());
    ASSERT_GT(moves.size(), 1U);
    EXPECT_EQ(nextHint(), tapOnStock);
    for (const SolMove move : std::span(moves).subspan(1))
        EXPECT_EQ(nextHint(), std::pair(Engine().Cards()[move.from].pile, move.to));
    // After the last move the hints start again at the first.
    EXPECT_EQ(nextHint(), tapOnStock);
    TapStock();
    // Without the new start this would show the second move, as a hint was given just before the
    // tap.
    EXPECT_EQ(nextHint(), tapOnStock);
    // The callback refers to local variables, so it has to be removed before they go out of scope.
    device->Host().OnPresent(nullptr);
}

TEST_F(Commands, HelpShowsTheRulesAndCtrlAShowsAbout)
{
    TapBarButton(IDM_HELP);
    EXPECT_EQ(DialogTitle(), u"Game Rules");
    // At least 5 in 100 pixels of the page must not be white, which shows that the rules were
    // really drawn.
    EXPECT_LT(device->CountPixels(WindowRectOf(GetFocus()), RGB(255, 255, 255)),
              WindowRectOf(GetFocus()).Width() * WindowRectOf(GetFocus()).Height() * 95 / 100);
    TapBarButton(IDOK);

    // Another letter with Ctrl must leave the game in front, so it is the A that opens the dialog.
    user->PressKey(VK_CONTROL, 'Q');
    EXPECT_TRUE(IsPlaying());
    user->PressKey(VK_CONTROL, 'A');
    EXPECT_EQ(ControlText(IDC_PRODUCT), u"BQ Harrows");
    EXPECT_EQ(ControlText(IDC_VERSION), u"v.1.19");
    EXPECT_EQ(WindowRectOf(Control(IDC_LOGO)).Width(), g_bHighResBuild ? 144 : 72);
    user->PressKey(VK_ESCAPE);
    EXPECT_TRUE(IsPlaying());
}

TEST_F(Commands, TheClockStandsStillWhileAnythingElseIsInFront)
{
    const auto escape = [&] { user->PressKey(VK_ESCAPE); };
    const auto loseFocus = [&] { user->Send(input::FocusChanged{false}); };
    const auto gainFocus = [&] { user->Send(input::FocusChanged{true}); };
    // Each pair is a way to cover the game and the way back. Undo counts as one because no move
    // has been made, so it opens a message. In the last pair the menu is open when the focus is
    // lost, and regaining the focus alone must set the clock going.
    const std::pair<std::function<void()>, std::function<void()>> pauses[] = {
        {[&] { user->PressKey(VK_F2); }, escape},
        {[&] { Choose(MenuItem::Statistics); }, escape},
        {[&] { Choose(MenuItem::SelectSolitaire); }, escape},
        {[&] { TapBarButton(IDM_UNDO); }, escape},
        {loseFocus, gainFocus},
        {[&] { user->PressKey(VK_F2), loseFocus(); }, gainFocus},
    };
    for (DWORD played = 0; const auto& [begin, end] : pauses) {
        begin();
        user->Wait(1min);
        end();
        user->Wait(2s);
        // The minute in between must not count, only the 2 seconds after it: 2, 4, 6 and so on up
        // to 12.
        EXPECT_EQ(Elapsed(), played += 2);
    }
}

TEST_F(Commands, ASystemClockSetBackwardsAddsNothing)
{
    user->Wait(2s);
    device->Host().ShiftWallClock(-1h);
    user->Wait(3s);
    // 2 + 3 seconds, although the wall clock went back an hour in between.
    EXPECT_EQ(Elapsed(), 5U);
    EXPECT_TRUE(IsPlaying());
}

// Each run is a fresh program on a data folder of its own, so that two ways of leaving a dialog
// can be compared from the same start.
class Dialogs : public ProgramTest {
protected:
    // All that a dialog could leave changed: the stored preferences, the cards and every pixel of
    // the screen.
    struct Outcome {
        Preferences prefs;
        std::vector<std::vector<WORD>> table;
        std::vector<COLORREF> screen;
    };

    void TapTab(int index)
    {
        CeRect tab;
        // The tab control itself says where the tab lies, in its own coordinates, which is also
        // how the tap is given.
        SendMessageW(Control(IDC_TABS), TCM_GETITEMRECT, index, ToParam(&tab));
        user->Tap(Control(IDC_TABS), tab.CenterPoint());
    }

    // Opens a dialog in a new program, leaves it and collects the outcome. The two checks on
    // IsPlaying() make sure that the dialog did open and did close; otherwise two runs in which
    // nothing happened would compare as equal. The outcome is taken before Quit(), while there is
    // still a screen to read.
    Outcome Run(const std::function<void()>& open, const std::function<void()>& leave)
    {
        PowerOn({.dataFolder = dataFolder.Path() / std::to_string(m_runs++)});
        StartKlondike();
        open();
        EXPECT_FALSE(IsPlaying());
        leave();
        EXPECT_TRUE(IsPlaying());
        const auto [width, height] = NativeScreen().size;
        Outcome outcome{Prefs(), Table(), device->Pixels(CeRect(0, 0, width, height))};
        Quit();
        return outcome;
    }

private:
    // Numbers the data folders, so that no run finds the preferences of the one before.
    int m_runs = 0;
};

TEST_F(Dialogs, EscLeavesEachDialogAsItsCancelDoes)
{
    // These dialogs are cancelled from their menu: F2 opens it, End goes to its last item and
    // Return chooses that.
    const auto cancelFromMenu = [&] {
        for (const UINT key : {VK_F2, VK_END, VK_RETURN})
            user->PressKey(key);
    };
    // The inner function is called long after this one has returned, so it keeps its own copy of
    // the command.
    const auto tapBar = [&](int command) { return [=, this] { TapBarButton(command); }; };
    const struct {
        const char* dialog;
        std::function<void()> open;
        std::function<void()> cancel;
    } cases[] = {
        {"Options", [&] { Choose(MenuItem::Options); }, cancelFromMenu},
        {"Options with a choice made by keys",
         [&] {
             Choose(MenuItem::Options);
             user->Tap(Control(IDC_TIME_LIMIT));
             user->PressKey(VK_DOWN);
             user->PressKey(VK_RETURN);
         },
         cancelFromMenu},
        {"Options on its second page, a check box changed",
         [&] {
             Choose(MenuItem::Options);
             TapTab(1);
             user->Tap(Control(IDC_ANIMATION));
         },
         cancelFromMenu},
        {"Best Times", [&] { Choose(MenuItem::BestTimes); }, tapBar(IDCANCEL)},
        {"Statistics", [&] { Choose(MenuItem::Statistics); }, tapBar(IDCANCEL)},
        {"About", [&] { Choose(MenuItem::About); }, tapBar(IDOK)},
        {"Game Rules", tapBar(IDM_HELP), tapBar(IDOK)},
        {"the chooser, filtered and another game selected",
         [&] {
             Choose(MenuItem::SelectSolitaire);
             user->Tap(Control(IDC_SKILL_BUTTON));
             TapListRow(IDC_SKILL_LIST, 2);
             TapListRow(IDC_GAME_LIST, 1);
         },
         tapBar(IDCANCEL)},
    };
    // Both runs do the same things up to the last step, so any difference comes from how the
    // dialog was left. Changes made before that, such as a ticked box or a chosen filter, must be
    // treated alike.
    for (const auto& [dialog, open, cancel] : cases) {
        SCOPED_TRACE(dialog);
        const Outcome cancelled = Run(open, cancel);
        const Outcome escaped = Run(open, [&] { user->PressKey(VK_ESCAPE); });
        EXPECT_EQ(escaped.prefs, cancelled.prefs);
        EXPECT_EQ(escaped.table, cancelled.table);
        EXPECT_TRUE(escaped.screen == cancelled.screen);
    }
}

} // namespace
