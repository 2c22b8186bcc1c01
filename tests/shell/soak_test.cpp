// Random use of the whole program, and random damage to what it has stored. Every run is the same;
// --gtest_random_seed=N gives another.
#include "shell/best_times.h"
#include "tests/shell/program_fixture.h"

#include <random>

namespace {

// The parameter is a game's catalogue index. Every helper below draws from the one generator, so a
// draw added, removed or moved anywhere changes all that comes after it in the run.
class Soak : public ProgramTest, public testing::WithParamInterface<int> {
protected:
    // Gives 0 to limit - 1, so Below(5) is 0 to 4. The limit must be at least 1, as an empty range
    // is undefined for the distribution.
    int Below(int limit) { return std::uniform_int_distribution(0, limit - 1)(m_random); }

    template <class Range>
    auto OneOf(const Range& range)
    {
        return std::data(range)[Below(std::size(range))];
    }

    POINT Anywhere()
    {
        return {Below(GetSystemMetrics(SM_CXSCREEN)), Below(GetSystemMetrics(SM_CYSCREEN))};
    }

    // Aims at a possible move, though a card that is picked up already may turn it into another.
    void TryAMove()
    {
        const std::vector<SolMove> moves = PossibleMoves(Engine());
        if (!IsPlaying() || moves.empty())
            return PressAKey();
        const SolMove move = OneOf(moves);
        LineMove line{.isTap = true, .from = move.from};
        // For a tap, from is a pile; for any other move it is a card, and the run goes from that
        // card to the end of its pile. A card at position 4 in a pile of 7 gives a count of 3.
        if (!move.IsTap()) {
            const SolCard& card = Engine().Cards()[move.from];
            line = {.from = card.pile,
                    .to = move.to,
                    .count = Engine().Piles()[card.pile].cardCount - card.position};
        }
        // The throw can come between the two halves of a move, when the run has been chosen but
        // its target has no point to tap or no way for the cursor.
        try {
            Player().Play(line, Prefs().playMode);
        } catch (const CardOutOfReach&) {
            user->PressKey(VK_ESCAPE);
        }
    }

    void PressAKey()
    {
        // Return and Escape are listed twice, so each of them has 2 chances in 14 and every other
        // key has 1.
        user->PressKey(
            OneOf(std::array{VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_RETURN, VK_RETURN, VK_TAB,
                             VK_SPACE, VK_ESCAPE, VK_ESCAPE, VK_F1, VK_F2, VK_END, VK_BACK}));
    }

    // The stylus may stay down through whatever comes next.
    void UseTheStylus()
    {
        if (!m_stylusIsDown)
            user->Send(input::StylusDown{Anywhere()});
        const POINT end = Anywhere();
        user->Send(input::StylusMove{end});
        // Stays down one time in three. The next call then skips StylusDown and goes on with the
        // same stroke.
        m_stylusIsDown = Below(3) == 0;
        if (!m_stylusIsDown)
            user->Send(input::StylusUp{end});
    }

    void DisturbTheDevice()
    {
        switch (Below(5)) {
        case 0:
            return user->Send(input::ScreenRotated{});
        case 1:
            return user->Send(input::InputPanelChanged{Below(2) == 0});
        case 2:
            user->Send(input::FocusChanged{false});
            return user->Send(input::FocusChanged{true});
        case 3:
            // From 200 seconds back to 199 forward, so the clock may also run backwards.
            return device->Host().ShiftWallClock(std::chrono::seconds(Below(400) - 200));
        default:
            return user->Send(input::Wheel{Anywhere(), Below(7) - 3});
        }
    }

    void DoSomething()
    {
        const int roll = Below(100);
        // With the stylus down, a roll under 35 falls through to the next branch, so the stylus is
        // used in 50 rolls of 100 instead of 15.
        if (roll < 35 && !m_stylusIsDown)
            TryAMove();
        else if (roll < 50)
            UseTheStylus();
        else if (roll < 62)
            user->Tap(Anywhere());
        else if (roll < 82)
            PressAKey();
        else if (roll < 86)
            Choose(static_cast<MenuItem>(Below(static_cast<int>(MenuItem::About) + 1)));
        else if (roll < 88)
            user->Type(u"é");
        else if (roll < 94)
            DisturbTheDevice();
        else
            user->Wait(platform::Milliseconds(Below(2500)));
    }

    void UseAtRandom(int steps)
    {
        for (int step = 0; step < steps; ++step) {
            SCOPED_TRACE(step);
            DoSomething();
            // Comes before the other checks, which look into the windows and the engine of a
            // running program. A failed ASSERT leaves only this function, which is why callers
            // wrap it in ASSERT_NO_FATAL_FAILURE.
            ASSERT_TRUE(user->ProgramIsRunning());
            ASSERT_NE(TextOf(GetActiveWindow()), u"Software Error");
            ASSERT_TRUE(EveryCardLiesInOnePlace(Engine()));
            ASSERT_TRUE(ViewsEqualEngine(Field(), Engine()));
        }
    }

    // Deals are seeded by the clock, so while it stood still a deal without a move would recur.
    void ReturnToTheGame()
    {
        user->Send(input::StylusUp{});
        // Presses Escape at least once, even when a game is already in play, and goes on until no
        // dialog is in the way.
        do {
            user->Wait(1ms);
            user->PressKey(VK_ESCAPE);
        } while (!IsPlaying());
    }

    void Damage(std::u16string_view keyName, const WCHAR* valueName)
    {
        const RegistryKey key = RegistryKey::Open(keyName);
        std::vector<BYTE> bytes = key.ReadBytes(valueName).value();
        // One time in five the length changes too: 4 bytes become 0 to 7, and bytes that are added
        // are zero.
        if (Below(5) == 0)
            bytes.resize(Below(bytes.size() + 4));
        // 1000 bytes get 1 to 7 changes, 4 bytes get 1 or 2. Empty data is left alone because
        // Below(0) has no valid result. Half of the new values are 0 to 3, the others any byte.
        for (int count = bytes.empty() ? 0 : 1 + Below(bytes.size() / 200 + 2); count > 0; --count)
            bytes[Below(bytes.size())] = Below(2) == 0 ? Below(4) : Below(256);
        // Written as binary whatever it was before, so a value of another type has its type
        // damaged as well.
        key.WriteBytes(valueName, REG_BINARY, std::as_bytes(std::span(bytes)));
    }

private:
    // With 25 games, seed 0 uses 0 to 24 and seed 1 uses 25 to 49, so no two games share a
    // sequence, even across neighbouring seeds.
    std::mt19937 m_random{
        static_cast<unsigned>(GTEST_FLAG_GET(random_seed) * kGameCount + GetParam())};
    bool m_stylusIsDown = false;
};

TEST_P(Soak, RandomUseLosesNoCardAndLeaksNothing)
{
    const auto liveObjects = [] {
        return std::pair(platform::LiveWindowCount(), platform::LiveGdiObjectCount());
    };
    for (const PlayMode mode : {PlayMode::Tapping, PlayMode::DragAndDrop,
                                PlayMode::KeyboardCardWise, PlayMode::KeyboardPileWise}) {
        PowerOn();
        StartDeal(GetParam(), 1 + Below(100'000), mode);
        ReturnToTheGame();
        // Counted after the return to the game, as is the second count, so that both see the same
        // state and an open dialog is not taken for a leak.
        const auto atFirst = liveObjects();
        ASSERT_NO_FATAL_FAILURE(UseAtRandom(120));
        ReturnToTheGame();
        Prefs().softkeyMenu = false; // the soft keys have no pictures
        g_pMainWnd->ApplySoftkeyMode();
        EXPECT_EQ(liveObjects(), atFirst);
        Quit();
    }
}

TEST_P(Soak, DamagedValuesLeaveAGameThatPlaysAndUndoes)
{
    const WinningLine& line = WinningLines()[GetParam()];
    StorePreference(u"animation", false);
    StartDeal(line.game, line.dealNumber);
    // Every winning line needs at least 15 moves, since first() must not go beyond the span.
    Play(std::span(line.moves).first(15));
    const std::u16string name = g_pMainWnd->GameName().GetString();
    BestTimesTable bestTimes;
    for (DWORD time = 1; time <= bestTimes.size(); ++time)
        AddBestTime(bestTimes, {u"Fifteen letters"}, time);
    // The damage waits for the end of the program, so that nothing stored on the way out can cover
    // it.
    Quit();

    for (const WCHAR* value :
         {u"timedGame", u"timeLimit", u"playMode", u"bgColor", u"softkeyMenu", u"cardBack",
          u"lastEnteredName", u"lastPlayed", u"filterCat", u"filterSkill", u"filterTime",
          u"filterLetter", u"filterFav", u"favNum", u"favList"})
        Damage(u"prefs", value);
    // Relies on the one game stored so far being in this slot, because Damage throws for a value
    // that is not there.
    Damage(u"gameState9", u"data");
    Damage(u"bestScores\\" + name, u"data");
    Damage(u"statistics\\" + name, u"data");

    PowerOn();
    Start();
    for (const UINT command :
         {IDM_SHOW_BEST_TIMES, IDM_SHOW_STATISTICS, IDM_OPTIONS, IDM_SELECT_SOLITAIRE, IDM_UNDO,
          IDM_UNDO, IDM_UNDO, IDM_SHOW_NEXT_MOVE}) {
        ReturnToTheGame();
        // Posted rather than sent: a command that opens a modal dialog would not return to the
        // test until the dialog closed.
        PostMessageW(*g_pMainWnd, WM_COMMAND, command, 0);
        user->Settle();
    }
    ASSERT_NO_FATAL_FAILURE(UseAtRandom(40));
    ReturnToTheGame();
    Quit();
}

INSTANTIATE_TEST_SUITE_P(EveryGame, Soak, testing::Range(0, kGameCount));

} // namespace
