/*
 * Checks that the search for moves and the making of moves agree on what is allowed. One open game
 * gives the full list of moves; each case then narrows that game with one rule and names the moves
 * that must disappear from both.
 */
#include "tests/engine/engine_fixture.h"

namespace {

using Moves = std::vector<SolMove>;
using Rules = EngineFixture;

// Tapping pile 1 and moving cards 1, 3 and, within its fan, 0.
SmallGame OpenGame()
{
    // Cards 0 and 1 lie in pile 0, cards 2 and 3 in pile 1. Card 2 is never offered, being covered
    // in a pile without a fan.
    SmallGame game({2, 2, 0});
    game.piles[0].fan = FAN_DOWN;
    game.piles[1].clickEvent = game.AddEvent(EVENT_CLICK, {gamedb::SetPile(1, ATTR_REVERSE)});
    return game;
}

TEST_F(Rules, TheSearchOffersTapsThenTopCardsThenCardsWithinFans)
{
    OpenGame().Start(m_engine);
    // In a tap the first number is a pile; in the other moves it is a card.
    EXPECT_EQ(PossibleMoves(m_engine),
              (Moves{{1, kNoPile}, {1, 1}, {1, 2}, {3, 0}, {3, 2}, {0, 1}, {0, 2}}));
}

TEST_F(Rules, TheSearchAndTheMovesRefuseAlike)
{
    const std::pair<std::function<void(SmallGame&)>, Moves> cases[] = {
        {[](SmallGame& game) {
             game.immovables = {{1, 1}};
         },
         {{1, kNoPile}, {3, 0}, {3, 2}}},
        {[](SmallGame& game) { game.piles[1].visible = false; },
         {{1, kNoPile}, {1, 1}, {3, 0}, {3, 2}, {0, 1}}},
        {[](SmallGame& game) { game.piles[0].noAutoExpose = true; }, {{3, 0}}},
        {[](SmallGame& game) { game.piles[2].emptyKind = EMPTY_CLOSED; }, {{1, 2}, {3, 2}, {0, 2}}},
        {[](SmallGame& game) { game.piles[1].dropProgram = SmallGame::kNever; }, {{1, 1}, {0, 1}}},
        {[](SmallGame& game) {
             game.permissions = {{0, kAnyPile}, {1, 2}};
         },
         {{3, 0}}},
        {[](SmallGame& game) {
             // The index is taken before the program is appended, so it points at the new one. The
             // program holds where the second list gives suit 0.
             game.piles[0].pickupProgram = game.programs.size();
             game.programs.push_back(AssembleProgram("SWITCH_LIST SUIT"));
         },
         {{1, 1}, {1, 2}}},
    };
    for (const auto& [narrow, refused] : cases) {
        SCOPED_TRACE(testing::PrintToString(refused));
        OpenGame().Start(m_engine);
        Moves expected = PossibleMoves(m_engine);
        SmallGame game = OpenGame();
        narrow(game);
        game.Start(m_engine);
        for (const SolMove move : refused) {
            // The refused moves are tried before the search, so one that changed the game after
            // all would show in the list.
            EXPECT_FALSE(MakeMove(m_engine, move));
            std::erase(expected, move);
        }
        EXPECT_EQ(PossibleMoves(m_engine), expected);
    }
}

} // namespace
