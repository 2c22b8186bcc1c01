/*
 * Plays the games on the engine alone, without a window. One parameterized test takes every game
 * through a recorded winning line and back by undo, comparing the cards at each step. The other
 * tests start a chosen game and run the rule programs of its piles against invented lists of
 * cards, so they can ask what a pile would accept without having to reach such a position. Those
 * lists have the top card first, and a rule sees the moving cards and the held cards separately.
 */
#include "tests/engine/engine_fixture.h"

#include <set>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kAgnesBernauer = 0;
constexpr int kBatsford = 3;

constexpr int kAce = 1;
constexpr int kKing = 13;

class Play : public EngineFixture {
protected:
    void Start(int game, DWORD number)
    {
        LoadGame(m_engine, game);
        m_engine.StartGame(number);
    }

    // Whether the pile would take the moving cards if it held these. Top cards come first.
    bool Takes(WORD pile, const RuleCardList& held, const RuleCardList& moving) const
    {
        // The program number comes from the engine's live piles, the code from the definition, so
        // Start() must have run first.
        const WORD program = m_engine.Piles()[pile].dropProgram;
        return RunRuleProgram(moving, &held, m_engine.Definition().programs[program]);
    }

    // Offers one card at a time and returns the accepted ranks in ascending order. An empty result
    // means that the pile takes no single card of this suit.
    std::vector<int> RanksTaken(WORD pile, const RuleCardList& held, int suit) const
    {
        std::vector<int> ranks;
        for (int rank = 1; rank <= kRankCount; ++rank) {
            if (Takes(pile, held, {{suit, rank}}))
                ranks.push_back(rank);
        }
        return ranks;
    }
};

class EachGame : public EngineFixture, public testing::WithParamInterface<int> {};

TEST_P(EachGame, IsWonByItsLineAndUndoneToTheDeal)
{
    // The parameter is both the game's number and its index in the lines, and at() throws if a
    // game has no line.
    const WinningLine& line = WinningLines().at(GetParam());
    StartLine(m_engine, line);

    const auto dealt = Position();
    std::vector<std::vector<SolCard>> positions;
    for (const LineMove& move : line.moves) {
        // The position is stored only after this message is made, hence the + 1 for a count that
        // starts at 1.
        SCOPED_TRACE(testing::Message() << "move " << positions.size() + 1);
        positions.push_back(m_engine.Cards());
        ASSERT_FALSE(m_engine.IsFinished());
        // Moves are found by an index from 0, so the two checks together pin the exact count: with
        // 3 possible moves, 2 must be found and 3 must not.
        ASSERT_TRUE(m_engine.FindMove(move.possibleMoves - 1)) << "too few possible moves";
        ASSERT_FALSE(m_engine.FindMove(move.possibleMoves)) << "too many possible moves";
        ASSERT_TRUE(MakeMove(m_engine, move));
    }
    EXPECT_TRUE(m_engine.IsFinished());

    // Positions are taken from the back, each being the state just before the move that is undone.
    // With the last one gone there must be nothing left to undo.
    for (; !positions.empty(); positions.pop_back()) {
        ASSERT_TRUE(m_engine.UndoMove());
        ASSERT_TRUE(m_engine.Cards() == positions.back()) << "before move " << positions.size();
    }
    EXPECT_TRUE(Position() == dealt);
    EXPECT_FALSE(m_engine.UndoMove());
}

INSTANTIATE_TEST_SUITE_P(, EachGame, testing::Range(0, kGameCount));

// There the deal or a row of the stock puts face-up cards on one another in any order, or the deal
// puts face-down cards on face-up ones, which they lie on in any order once turned up.
TEST_F(Play, TheTableauLetsGoOfFaceUpCardsOnlyInOrderWhereTheyMayLieOutOfIt)
{
    constexpr int kGames[] = {0, 1, 2, 4, 6, 8, 9, 12, 17, 18, 20, 23};
    const RuleCardList single{{1, 5}};
    const RuleCardList outOfOrder{{1, 5}, {1, 9}};
    for (const int game : kGames) {
        Start(game, 1);
        const SolGameDef& def = m_engine.Definition();
        SCOPED_TRACE(def.name);
        // The first pile that fans downwards stands for the whole tableau.
        const auto tableau = std::ranges::find(def.pileDefs, FAN_DOWN, &SolPileDef::fan);
        ASSERT_NE(tableau, def.pileDefs.end());
        const RuleProgram& pickUp = def.programs[tableau->pickupProgram];
        // The top card may leave a pile that is out of order, but 5 on 9 may not be lifted as a
        // group.
        EXPECT_TRUE(RunRuleProgram(single, &outOfOrder, pickUp));
        EXPECT_FALSE(RunRuleProgram(outOfOrder, &single, pickUp));
    }
}

TEST_F(Play, AgnesBernauerFollowsWhicheverBaseIsDealt)
{
    constexpr WORD kTableau = 8;
    constexpr WORD kFirstFoundation = 15;
    constexpr WORD kLastFoundation = 18;

    std::set<int> bases;
    for (DWORD number = 1; number <= 100; ++number) {
        Start(kAgnesBernauer, number);
        // The card dealt to the first foundation sets the base: card 17, for example, is 17 % 13 +
        // 1 = 5.
        const int base = m_engine.CardsIn(kFirstFoundation).at(0) % kRankCount + 1;
        SCOPED_TRACE(testing::Message() << "base " << base);
        bases.insert(base);

        EXPECT_EQ(m_engine.Piles()[kLastFoundation].baseRank, base);
        // The last foundation is asked since it is still empty after the deal, so it must have
        // learnt the base from the first one.
        EXPECT_THAT(RanksTaken(kLastFoundation, {}, 1), ElementsAre(base));
        EXPECT_THAT(RanksTaken(kLastFoundation, {{1, kKing}}, 1), ElementsAre(kAce));
        // An empty column takes the rank just below the base, and ranks wrap: base 5 gives 4, base
        // 1 gives 13.
        EXPECT_THAT(RanksTaken(kTableau, {}, 3), ElementsAre(base == kAce ? kKing : base - 1));
        EXPECT_THAT(RanksTaken(kTableau, {{1, kAce}}, 3), ElementsAre(kKing));
    }
    // Guards the loop itself: the hundred deals have to include each of the 13 bases, or some wrap
    // would go untested.
    EXPECT_EQ(std::ssize(bases), kRankCount);
}

TEST_F(Play, BatsfordsReserveTakesThreeKingsOneAtATime)
{
    constexpr WORD kReserve = 2;
    Start(kBatsford, 1);
    EXPECT_THAT(RanksTaken(kReserve, {}, 1), ElementsAre(kKing));
    EXPECT_THAT(RanksTaken(kReserve, {{1, kKing}, {2, kKing}}, 1), ElementsAre(kKing));
    // The fourth king is of a suit not yet held, so the refusal comes from the number of cards and
    // not from a duplicate.
    EXPECT_THAT(RanksTaken(kReserve, {{1, kKing}, {2, kKing}, {3, kKing}}, 4), IsEmpty());
    EXPECT_FALSE(Takes(kReserve, {}, {{1, kKing}, {2, kKing}}));
}

} // namespace
