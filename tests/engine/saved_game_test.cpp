/*
 * Saves games to registry slots, restores them and checks that the engine resumes exactly or
 * refuses the data as a whole. Tests reach the saved bytes through SavedData and StoreData, either
 * raw or decoded into a state that they spoil and encode again. A restore marks its slot until
 * RestoredGameStands confirms it, and a slot still marked at the next restore is deleted. The fuzz
 * tests alter captured bytes at random and play on with whatever the engine accepts.
 */
#include "appstate/registry_key.h"
#include "engine/saved_state.h"
#include "platform/runtime.h"
#include "tests/engine/engine_fixture.h"

#include <random>

namespace {

using Bytes = std::vector<BYTE>;

// Free slots are taken from the highest number down, so the first save in an empty registry goes
// here.
constexpr const WCHAR* kFirstSlotTaken = u"gameState9";

Bytes SavedData()
{
    return RegistryKey::Open(kFirstSlotTaken).ReadBytes(u"data").value();
}

void StoreData(const Bytes& data)
{
    const RegistryKey key = RegistryKey::OpenOrCreate(kFirstSlotTaken);
    key.Write(u"size", REG_DWORD, static_cast<DWORD>(data.size()));
    key.WriteBytes(u"data", REG_BINARY, std::as_bytes(std::span(data)));
    // Clears the mark of an unfinished restore, which would otherwise get the new data refused
    // unread.
    key.Write(u"failed", REG_BINARY, BYTE{0});
}

class SavedGame : public EngineFixture {
protected:
    // Pile 0 deals two cards and changes pile 1's program; everything that can be saved is used.
    void StartSmallGame()
    {
        SmallGame game({5, 2, 0});
        game.piles[0].fan = FAN_DOWN;
        game.piles[0].clickEvent = game.AddEvent(
            EVENT_CLICK, {gamedb::SetPile(1, ATTR_PICKUP_PROGRAM, SmallGame::kHasCards),
                          gamedb::SetPile(0, ATTR_SHUFFLE),
                          gamedb::MoveOnto(gamedb::BottomCards(0, 2), 1),
                          {.kind = ACTION_DENY_MOVE, .pile = 1, .pile2 = 0}});
        game.AddCounter(game.piles[0].clickEvent, {3});
        game.Start(m_engine);
        // The tap and the move after it fill the undo log, the permissions and the counters, so
        // that tests can spoil entry 0 of each.
        Tap(0);
        Move(6, 2);
    }

    void PlayAndUndoAtRandom(std::mt19937& random)
    {
        for (int step = 0; step < 6; ++step) {
            if (const std::optional<SolMove> move = m_engine.FindMove(random() % 3))
                MakeMove(m_engine, *move);
            if (random() % 2)
                m_engine.UndoMove();
        }
        // Goes back to the oldest entry, because a damaged one may lie deeper than the few moves
        // just played.
        while (m_engine.UndoMove())
            ASSERT_TRUE(EveryCardLiesInOnePlace(m_engine));
        PossibleMoves(m_engine);
    }

    void Fuzz(int rounds)
    {
        const Bytes sound = m_engine.Capture();
        // The seed depends on the size of the save and the test flag alone, so a failure can be
        // repeated with the same flag.
        std::mt19937 random(sound.size() + GTEST_FLAG_GET(random_seed));
        int restored = 0;
        // A failed ASSERT in PlayAndUndoAtRandom leaves just that function, so the loop has to
        // look for failures itself.
        for (int round = 0; round < rounds && !HasFailure(); ++round) {
            SCOPED_TRACE(testing::Message() << "round " << round);
            if (m_engine.Restore(Mutated(sound, random))) {
                ++restored;
                ASSERT_TRUE(EveryCardLiesInOnePlace(m_engine));
                PlayAndUndoAtRandom(random);
            }
        }
        // If nearly all the altered saves were refused, hardly any play would be tested. Of 3000
        // rounds more than 150 must be restored, and at least one must be refused.
        EXPECT_GT(restored, rounds / 20);
        EXPECT_LT(restored, rounds);
    }
};

TEST_F(SavedGame, ResumesInMidGameAndUndoesBackToTheDeal)
{
    const WinningLine& line = WinningLines().at(kKlondike);
    const std::size_t half = line.moves.size() / 2;
    StartLine(m_engine, line);
    const auto dealt = Position();
    StartLine(m_engine, line, half);
    const auto saved = Position();
    m_app.m_nElapsed = 77;
    m_app.m_prefs.curGameNumber = line.dealNumber;
    m_engine.SaveState();

    // A second game saved with another time and number overwrites both in the application, so the
    // values checked below can come only from the first slot.
    StartLine(m_engine, WinningLines().at(kCrossroads), 3);
    m_app.m_nElapsed = 5;
    m_app.m_prefs.curGameNumber = 123456;
    m_engine.SaveState();

    LoadGame(m_engine, kKlondike);
    ASSERT_TRUE(m_engine.LoadState());
    EXPECT_TRUE(Position() == saved);
    EXPECT_EQ(m_app.m_nElapsed, 77u);
    EXPECT_EQ(m_app.m_prefs.curGameNumber, line.dealNumber);

    for (const LineMove& move : std::span(line.moves).subspan(half))
        ASSERT_TRUE(MakeMove(m_engine, move));
    EXPECT_TRUE(m_engine.IsFinished());
    // Undoing to the deal shows that the moves made before the save came back with it.
    while (m_engine.UndoMove()) {
    }
    EXPECT_TRUE(Position() == dealt);
}

TEST_F(SavedGame, KeepsItsBytesAndItsPlaceInTheRegistry)
{
    SmallGame({1, 0}).Start(m_engine);
    Move(0, 1);
    // Two different bytes show the byte order: the low one, 0x34, is stored first.
    m_app.m_nElapsed = 0x1234;
    m_engine.SaveState();

    EXPECT_EQ(RegistryPath(u"prefs"), u"SOFTWARE\\Tolvex Software\\Brisquen\\BQ Harrows\\prefs");
    // clang-format off
    const Bytes expected{
        1, 0,  0x34, 0x12, 0, 0,
        1, 1, 1, 0,  1, 0,  0, 0,
        20, 0, 40, 0,  0, 0, 0, 0,  1, 0, 0, 0,  1, 0, 1, 0,
        0, 0, 0, 0,  1, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,
        50, 0, 40, 0,  0, 0, 0, 0,  1, 0, 1, 0,  1, 0, 1, 0,
        0, 0, 0, 0,  1, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,
        1, 0,  255, 255, 255, 255,
        0, 0, 0, 0,  0,
        1, 0, 0, 0,  0, 0, 0, 0,  1, 0,  0, 0,  0, 0,  1, 0,  0, 0, 0, 0,
    };
    // clang-format on
    EXPECT_EQ(SavedData(), expected);
    EXPECT_EQ(RegistryKey::Open(kFirstSlotTaken).Read<DWORD>(u"size"), expected.size());

    // Removes the values that SaveState wrote and StoreData does not, among them the game number.
    // The 42 set below must therefore survive the restore.
    RegistryKey::Delete(kFirstSlotTaken);
    StoreData(expected);
    m_app.m_prefs.curGameNumber = 42;
    EXPECT_TRUE(m_engine.LoadState());
    EXPECT_EQ(m_app.m_prefs.curGameNumber, 42u) << "a slot need not have a number";
}

TEST_F(SavedGame, AnEleventhGameTakesTheSlotWrittenLongestAgo)
{
    const auto save = [&](WORD id) {
        SmallGame game({1});
        game.gameId = id;
        game.Start(m_engine);
        // Gives each save a time of its own; equal times would not tell which slot is the oldest.
        m_device.Host().ShiftWallClock(std::chrono::seconds(1));
        m_engine.SaveState();
        return CSolEngine::FindSavedSlot(id);
    };
    for (WORD id = 0; id < kSavedGameSlots; ++id)
        EXPECT_EQ(save(id), kSavedGameSlots - 1 - id);
    // Game 0 goes back to its own slot and becomes the newest. That leaves game 1, in slot 8, as
    // the oldest, so game 10 replaces it.
    EXPECT_EQ(save(0), 9);
    EXPECT_EQ(save(10), 8);
    // The number of slots stands for a game that has none.
    EXPECT_EQ(CSolEngine::FindSavedSlot(1), kSavedGameSlots);
    EXPECT_EQ(m_app.m_prefs.lastPlayed[8], platform::time());
}

TEST_F(SavedGame, KeepsItsSlotWhenACrashHasLostTheSlotsTimes)
{
    StartSmallGame();
    m_engine.SaveState();
    const WORD first = m_engine.Definition().gameId;
    // With all times at zero, a used slot looks as old as a free one. The next game must still
    // leave this one alone.
    m_app.m_prefs.lastPlayed = {};

    LoadGame(m_engine, kKlondike);
    DWORD number = 1;
    m_engine.StartGame(number);
    EXPECT_TRUE(m_engine.SaveState());
    EXPECT_EQ(CSolEngine::FindSavedSlot(first), kSavedGameSlots - 1);
}

// Restored again without a save between, as after a session whose saves all failed.
TEST_F(SavedGame, IsDeletedOnlyWhenARestoreOfItDidNotFinish)
{
    StartSmallGame();
    m_engine.SaveState();
    const Bytes sound = SavedData();
    EXPECT_TRUE(m_engine.LoadState());
    // Takes the mark off the slot; without this call the next LoadState would delete it.
    m_engine.RestoredGameStands();
    ASSERT_TRUE(m_engine.LoadState());
    EXPECT_TRUE(m_engine.Capture() == sound);
    m_engine.RestoredGameStands();

    // One refused after it marked the slot did not finish.
    const auto storeSize = [](DWORD size) {
        RegistryKey::Open(kFirstSlotTaken).Write(u"size", REG_DWORD, size);
    };
    storeSize(0);
    EXPECT_FALSE(m_engine.LoadState());
    // The right size is back, so the mark left by the failed restore is the one reason to refuse.
    storeSize(static_cast<DWORD>(sound.size()));
    EXPECT_FALSE(m_engine.LoadState());
    EXPECT_FALSE(RegistryKey::Open(kFirstSlotTaken).Existed());
}

TEST_F(SavedGame, IsRefusedUnlessItHasExactlyItsLength)
{
    StartSmallGame();
    m_engine.SaveState();
    const Bytes sound = SavedData();
    RegistryKey::Open(kFirstSlotTaken).Write(u"size", REG_DWORD, DWORD{0xFFFFFFFF});
    EXPECT_FALSE(m_engine.LoadState());

    // Restore is called directly, so the mark that LoadState left on the slot plays no part.
    for (std::size_t size = 0; size <= sound.size() + sizeof(SolUndoEntry); ++size) {
        Bytes data = sound;
        data.resize(size);
        ASSERT_EQ(m_engine.Restore(data), size == sound.size()) << size << " bytes";
    }
}

TEST_F(SavedGame, IsRefusedWholeWhenAnIndexIsOutOfPlace)
{
    using State = SolSavedState;
    // The game has three piles and seven cards, so pile 3 and card 7 are the first that do not
    // exist. Other faults put two cards in one place or make a pile's count disagree with its
    // cards.
    const std::function<void(State&)> faults[] = {
        [](State& state) { state.cards[0].pile = 3; },
        [](State& state) { state.cards[5].position = -1; },
        [](State& state) { state.cards[6].position = 1; },
        [](State& state) { state.cards[0] = state.cards[1]; },
        [](State& state) { ++state.piles[2].cardCount; },
        [](State& state) { state.piles[0].dropProgram = 4; },
        [](State& state) { state.piles[0].pickupProgram = 4; },
        [](State& state) { state.permissions[0].toPile = 3; },
        [](State& state) { state.counters[0].event = 2; },
        [](State& state) { state.undoLog[0] = {.kind = UNDO_MOVE, .index = 3}; },
        [](State& state) { state.undoLog[0] = {.kind = UNDO_MOVE, .b = -1}; },
        [](State& state) { state.undoLog[0] = {.kind = UNDO_ACTION, .index = 4}; },
        [](State& state) { state.undoLog[0] = {.kind = UNDO_ACTION, .index = 0, .a = 4}; },
        [](State& state) { state.undoLog[0] = {.kind = UNDO_EXPOSED, .index = 7}; },
        [](State& state) { state.undoLog[0] = {.kind = UNDO_COUNTER, .index = 1}; },
        [](State& state) { state.undoLog[0] = {.kind = UndoKind{4}}; },
    };
    StartSmallGame();
    m_app.m_nElapsed = 77;
    m_engine.SaveState();
    const State sound = DecodeSavedState(SavedData(), m_engine.Definition()).value();

    // The save holds 77. If a refused restore had applied even the time, the check after the loop
    // would find it.
    m_app.m_nElapsed = 0;
    for (const auto& spoil : faults) {
        State state = sound;
        spoil(state);
        // Writes the size and clears the mark each time, so that a refusal comes from this fault
        // and not from the one before.
        StoreData(EncodeSavedState(state));
        EXPECT_FALSE(m_engine.LoadState()) << "fault " << &spoil - faults;
    }
    EXPECT_EQ(m_app.m_nElapsed, 0u);
}

TEST_F(SavedGame, OfASmallGameIsRefusedOrPlayableWhateverItsBytes)
{
    StartSmallGame();
    Fuzz(3000);
}

TEST_F(SavedGame, OfEveryGameIsRefusedOrPlayableWhateverItsBytes)
{
    for (const WinningLine& line : WinningLines()) {
        SCOPED_TRACE(testing::Message() << "game " << line.game);
        // Half of the winning line leaves both moves to undo and moves still to play.
        StartLine(m_engine, line, line.moves.size() / 2);
        Fuzz(40);
    }
}

} // namespace
