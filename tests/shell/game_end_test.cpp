/*
 * Plays whole games through the user interface until they are won, stuck or out of time, then
 * checks the dialogs, the next deal and the stored records. The fixture starts a known deal with
 * cleared statistics, so the counts expected here begin at zero. Time is simulated: Wait lets it
 * pass for the running program, while ShiftWallClock makes the clock jump between two steps. The
 * helpers split the recorded Klondike line, so a test can act just before the winning move, or tap
 * the stock until the program reports a loss.
 */
#include "appstate/messages.h"
#include "platform/common_controls.h"
#include "shell/best_times.h"
#include "tests/shell/program_fixture.h"

namespace {

using testing::ElementsAre;

constexpr int kAuntMary = 2;

// The first deal that is stuck once its stock has been tapped empty.
DWORD HopelessDeal(int game)
{
    CAppState app;
    CSolEngine engine(app);
    LoadGame(engine, game);
    // The search has no upper bound and ends only at a stuck deal. Numbers are tried from 1, so
    // the result is the same on each run and can be dealt again with StartDeal.
    for (DWORD number = 1;; ++number) {
        engine.StartGame(number);
        // Taps until the engine refuses one. Before that a tap would still be possible, so finding
        // no other move would not yet mean a stuck game.
        while (MakeMove(engine, SolMove{0, kNoPile})) {
        }
        if (!engine.FindMove(0))
            return number;
    }
}

class GameEnd : public ProgramTest {
protected:
    void PlayAllButTheLastMove()
    {
        Play(std::span(KlondikeLine().moves).first(KlondikeLine().moves.size() - 1));
    }
    void PlayTheLastMove() { Play(std::span(KlondikeLine().moves).last(1)); }

    void WinIn(std::chrono::seconds time)
    {
        // All the time passes before the first move. The tests expect exactly this many seconds,
        // so the moves themselves must not add a full one.
        user->Wait(time);
        Play(KlondikeLine().moves);
    }

    void GetStuck()
    {
        // Ends when a dialog takes the activation from the main window, so call it only on a deal
        // that tapping the stock loses.
        while (IsPlaying())
            TapStock();
        ASSERT_TRUE(ControlText(IDC_MESSAGE).starts_with(u"You lose.\n"));
    }

    void ChooseFromLoseMenu(UINT firstOrLast)
    {
        // F2 opens the dialog's menu, End or Home goes to its last or first entry, and Enter picks
        // it.
        for (const UINT key : {VK_F2, firstOrLast, VK_RETURN})
            user->PressKey(key);
    }

    static std::u16string Cell(int row, int column)
    {
        WCHAR text[32]{};
        // The row travels in the message's wParam and the column in iSubItem. The text is written
        // into the buffer, which stays empty if nothing answers.
        LVITEMW item{.iSubItem = column, .pszText = text, .cchTextMax = std::size(text)};
        SendMessageW(Control(IDC_BEST_TIMES), LVM_GETITEMTEXTW, row, ToParam(&item));
        return text;
    }

    static BestTimesTable BestTimes()
    {
        BestTimesTable table;
        LoadBestTimes(table);
        return table;
    }

    static void FillBestTimes(std::initializer_list<DWORD> times)
    {
        // Nothing here saves this local table: the tests rely on AddBestTime storing it.
        BestTimesTable table;
        for (const DWORD time : times)
            AddBestTime(table, {u"Earlier"}, time);
    }
};

TEST_F(GameEnd, AWinEntersTheBestTimesAndTheStatistics)
{
    StartKlondike();
    // One earlier time equals the coming win of 125 seconds, to show that the newcomer ranks below
    // its equal.
    FillBestTimes({9, 125, 3600});
    WinIn(125s);
    ASSERT_EQ(DialogTitle(), u"Congratulations!");
    // Longer than a stored name can be: the first 15 characters, up to the hyphen, are kept.
    user->Type(u"Zoë Longwinded-Name");
    // The minute spent on the name must not be added to the 125 seconds.
    user->Wait(1min);
    user->PressKey(VK_RETURN);

    ASSERT_EQ(DialogTitle(), u"Best Times");
    const std::pair<std::u16string, std::u16string> rows[] = {{u"Earlier", u"0:09"},
                                                              {u"Earlier", u"2:05"},
                                                              {u"Zoë Longwinded-", u"2:05"},
                                                              {u"Earlier", u"60:00"},
                                                              {u"---", u"---"}};
    for (int row = 0; row < std::ssize(rows); ++row)
        EXPECT_EQ(std::pair(Cell(row, 0), Cell(row, 1)), rows[row]);
    TapBarButton(IDCANCEL);

    EXPECT_FALSE(Engine().IsFinished());
    EXPECT_EQ(Statistics(), (GameStatistics{1, 1, 125}));
    // Ten entries of 36 bytes each, 32 for the name and 4 for the time, make 360 even though only
    // four are filled.
    EXPECT_EQ(RegistryKey::Open(u"bestScores\\Klondike").ReadBytes(u"data").value().size(), 360U);
    // Two 16-bit counts, played and won, are followed by the 32-bit total of seconds, low byte
    // first.
    EXPECT_EQ(RegistryKey::Open(u"statistics\\Klondike").ReadBytes(u"data"),
              (std::vector<BYTE>{1, 0, 1, 0, 125, 0, 0, 0}));
}

TEST_F(GameEnd, AWinNoFasterThanTheTenBestIsDealtAnewWithoutADialog)
{
    StartKlondike();
    // The eleventh time, 10, pushes 11 off the table and leaves 1 to 10. A win in 10 seconds would
    // then rank behind its equal, in eleventh place.
    FillBestTimes({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10});
    WinIn(10s);
    EXPECT_TRUE(IsPlaying());
    EXPECT_FALSE(Engine().IsFinished());
    EXPECT_EQ(Statistics().won, 1);
}

TEST_F(GameEnd, CancellingTheNameAddsNoBestTime)
{
    // Stored before the start, because the program reads its preferences then.
    StorePreference(u"lastEnteredName", PlayerName{u"Ada"});
    StartKlondike();
    WinIn(10s);
    EXPECT_EQ(ControlText(IDC_WINNER_NAME), u"Ada");
    user->Type(u"Grace");
    TapBarButton(IDCANCEL);
    EXPECT_TRUE(IsPlaying());
    EXPECT_TRUE(BestTimes().front().IsEmpty());
    EXPECT_EQ(Prefs().lastEnteredName, PlayerName{u"Ada"});
}

TEST_F(GameEnd, AWinIsTimedUpToItselfAndNotToTheLastTick)
{
    StartKlondike();
    PlayAllButTheLastMove();
    // The clock jumps with no wait for a tick, so a time taken from the last tick would lack these
    // 4 seconds.
    device->Host().ShiftWallClock(4s);
    PlayTheLastMove();
    EXPECT_EQ(Statistics().totalSeconds, 4U);
}

TEST_F(GameEnd, AWinRightAfterAPauseAddsNothingForThePause)
{
    StartKlondike();
    user->Wait(4s);
    PlayAllButTheLastMove();
    // The dialog pauses the game. The last move follows its closing at once, so the pause must
    // already be taken off when the win is timed.
    Choose(MenuItem::About);
    user->Wait(1min);
    TapBarButton(IDOK);
    PlayTheLastMove();
    EXPECT_EQ(Statistics().totalSeconds, 4U);
}

TEST_F(GameEnd, TheGameIsWonFromTheKeysAcrossAnUndoAndARestartOfTheProgram)
{
    const std::span moves = KlondikeLine().moves;
    for (const PlayMode mode : {PlayMode::KeyboardCardWise, PlayMode::KeyboardPileWise}) {
        PowerOn();
        StartKlondike(mode);
        ASSERT_EQ(Prefs().playMode, mode);
        // Plays moves 0 to 20. F1 takes back move 20, the next span plays it again and goes on to
        // 39, and the rest follows after the restart, which works only if the game was saved and
        // restored.
        Play(moves.first(21));
        user->PressKey(VK_F1);
        Play(moves.subspan(20, 20));
        QuitAndStart();
        Play(moves.subspan(40));
        EXPECT_EQ(DialogTitle(), u"Congratulations!");
        Quit();
    }
}

TEST_F(GameEnd, ALostGameGoesOnAsTheUserAnswers)
{
    const DWORD number = HopelessDeal(kAuntMary);
    StartDeal(kAuntMary, number);
    const auto dealt = Table();
    GetStuck();
    ChooseFromLoseMenu(VK_END); // Undo
    // Undo puts the last tapped card back on the stock, and the game goes on without being
    // counted. One more tap gets it stuck again.
    EXPECT_EQ(Engine().CardsIn(0).size(), 1U);
    EXPECT_EQ(Statistics().played, 0);

    GetStuck();
    ChooseFromLoseMenu(VK_HOME); // Restart
    EXPECT_EQ(Table(), dealt);
    EXPECT_EQ(Statistics().played, 1);

    GetStuck();
    TapBarButton(IDM_NEW_GAME);
    EXPECT_NE(Prefs().curGameNumber, number);
    EXPECT_EQ(Statistics(), (GameStatistics{.played = 2}));
}

TEST_F(GameEnd, AStuckGameWithNothingToUndoIsLost)
{
    const DWORD number = HopelessDeal(kAuntMary);
    StartDeal(kAuntMary, number);
    SolAction stockToWaste{.kind = ACTION_MOVE_CARDS, .pile2 = 1, .destMode = DEST_FROM_TOP};
    // Acting on the engine directly bypasses the program's handling of moves, so there is nothing
    // to undo. For the same reason the program must be told to check the game.
    Engine().ExecuteAction(stockToWaste, nullptr);
    PostMessageW(*g_pMainWnd, UM_CHECK_GAME, 0, 0);
    user->Settle();
    ASSERT_EQ(DialogTitle(), u"Sorry…");
    ChooseFromLoseMenu(VK_END);
    EXPECT_EQ(TextOf(GetActiveWindow()), u"No Undo");
    user->PressKey(VK_RETURN);
    // Once the message is dismissed, the lost game is counted and another deal follows.
    EXPECT_NE(Prefs().curGameNumber, number);
    EXPECT_EQ(Statistics().played, 1);
}

TEST_F(GameEnd, RunningOutOfTimeLosesWithTheLimitAsTheTime)
{
    StartKlondike();
    const auto dealt = Table();
    TapStock();
    // The default limit is 3 minutes, so one second is left.
    user->Wait(179s);
    ASSERT_TRUE(IsPlaying());
    // The clock now stands well past 180 seconds when the next tick looks at it, yet only the
    // limit may be recorded. Two such losses give 2 × 180 = 360.
    device->Host().ShiftWallClock(30s);
    user->Wait(1s);
    EXPECT_TRUE(ControlText(IDC_MESSAGE).starts_with(u"Your time is up.\n"));
    TapBarButton(IDM_RESTART);
    EXPECT_EQ(Table(), dealt);

    user->Wait(181s);
    TapTopBarOk(); // counts as New Game
    EXPECT_NE(Table(), dealt);
    EXPECT_EQ(Statistics(), (GameStatistics{.played = 2, .totalSeconds = 360}));
}

TEST_F(GameEnd, TimeRunningOutInADragLeavesTheCardsOfTheNewDealAlone)
{
    StartKlondike();
    const auto dealt = Table();
    const std::vector<SolMove> moves = PossibleMoves(Engine());
    // Dereferenced unchecked: the Klondike deal must offer a move that is not a tap.
    const SolMove move = *std::ranges::find_if(moves, [](SolMove m) { return !m.IsTap(); });
    const SolCard& moved = Engine().Cards()[move.from];
    const CardPlace card{moved.pile, static_cast<WORD>(moved.position)};
    // Both points are worked out before the drag, while the cards lie as dealt.
    const POINT target = Player().PointOn(Field().Metrics().TopOf(move.to));
    const POINT start = Player().PointOn(card);
    user->Send(input::StylusDown{start});
    user->Send(input::StylusMove{{start.x + 20, start.y + 20}});
    device->Host().ShiftWallClock(200s);
    user->Wait(1s);
    ASSERT_TRUE(ControlText(IDC_MESSAGE).starts_with(u"Your time is up.\n"));
    TapBarButton(IDM_RESTART);
    // Restart lays out the same deal, so the move would still be legal. If the drag had outlived
    // the dialog, lifting the stylus here would play it.
    user->Send(input::StylusMove{target});
    user->Send(input::StylusUp{target});
    user->Settle();
    EXPECT_EQ(Table(), dealt);
    EXPECT_TRUE(ViewsEqualEngine(Field(), Engine()));
}

TEST_F(GameEnd, StatisticsAreShownAndClearedOnlyWhenConfirmed)
{
    const auto shown = [] {
        return std::array{ControlText(IDC_GAMES_PLAYED), ControlText(IDC_GAMES_WON),
                          ControlText(IDC_WIN_RATE), ControlText(IDC_TOTAL_TIME),
                          ControlText(IDC_AVERAGE_TIME)};
    };
    StartKlondike();
    // Two wins in three games are 66.7%, shown as 66%. The total is 602 seconds, or 10:02, and a
    // third of it, 200.7, is cut to 200, or 3:20.
    RecordGameStatistics(true, 600);
    RecordGameStatistics(true, 1);
    RecordGameStatistics(false, 1);
    Choose(MenuItem::Statistics);
    TapBarButton(IDM_CLEAR);
    user->Tap(Control(IDNO));
    EXPECT_THAT(shown(), ElementsAre(u"3", u"2", u"66%", u"10:02", u"3:20"));
    EXPECT_EQ(Statistics().played, 3);

    TapBarButton(IDM_CLEAR);
    user->Tap(Control(IDYES));
    Choose(MenuItem::Statistics);
    EXPECT_THAT(shown(), ElementsAre(u"0", u"0", u"0%", u"0:00", u"0:00"));
}

TEST_F(GameEnd, BestTimesAreClearedOnlyWhenConfirmed)
{
    StartKlondike();
    FillBestTimes({60});
    Choose(MenuItem::BestTimes);
    // No comes first, since it leaves the dialog open for the second round. Yes empties the table
    // and returns to the game.
    for (const int answer : {IDNO, IDYES}) {
        TapBarButton(IDM_CLEAR);
        user->Tap(Control(answer));
        EXPECT_EQ(BestTimes().front().IsEmpty(), answer == IDYES);
        EXPECT_EQ(IsPlaying(), answer == IDYES);
    }
}

} // namespace
