/*
 * Checks how a deal number and a game's definition together settle where the cards lie and which
 * flags they have. Each test loads or builds a game, deals it, and compares the layout or the
 * flagged cards with what is expected.
 */
#include "tests/engine/engine_fixture.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Deal : public EngineFixture {
protected:
    Table Dealt(DWORD number)
    {
        m_engine.Deal(number);
        return CardsOnTable();
    }

    std::vector<int> CardsWith(BYTE SolCard::*flag) const
    {
        std::vector<int> cards;
        for (int card = 0; card < std::ssize(m_engine.Cards()); ++card) {
            if (m_engine.Cards()[card].*flag)
                cards.push_back(card);
        }
        return cards;
    }
};

TEST_F(Deal, ANumberAlwaysGivesTheSameLayout)
{
    LoadGame(m_engine, kKlondike);
    const Table first = Dealt(1);
    EXPECT_THAT(std::vector(first[0].begin(), first[0].begin() + 5),
                ElementsAre(24, 49, 12, 43, 42));
    EXPECT_THAT(first[8], ElementsAre(18, 29, 1, 11, 28, 21, 14));

    const Table thousandth = Dealt(1000);
    EXPECT_THAT(thousandth[2], ElementsAre(26));
    EXPECT_THAT(thousandth[8], ElementsAre(10, 20, 3, 29, 22, 15, 8));

    // The sums wrap around.
    const Table last = Dealt(0xFFFFFFFF);
    EXPECT_THAT(std::vector(last[0].begin(), last[0].begin() + 5), ElementsAre(36, 49, 44, 16, 29));
    EXPECT_THAT(last[8], ElementsAre(42, 28, 7, 21, 31, 10, 6));
}

TEST_F(Deal, NumberZeroDrawsOneThatDealsTheSameGameAgain)
{
    LoadGame(m_engine, kKlondike);
    DWORD number = 0;
    // Deal writes the number it drew back into its argument, so dealing that number again must
    // give the same table.
    m_engine.Deal(number);
    const Table drawn = CardsOnTable();
    ASSERT_NE(number, 0u);
    EXPECT_EQ(Dealt(number), drawn);

    m_device.Host().Sleep(platform::Milliseconds(1));
    EXPECT_NE(Dealt(0), drawn);
}

TEST_F(Deal, ReachesEveryCardOfADeckOfAnySize)
{
    for (const WORD size : {1, 2, 5, 7, 77, 7 * 11 * 13}) {
        SmallGame game({0, size});
        // Without fixed placements, the deal number decides where the cards go.
        game.placements.clear();
        game.Start(m_engine);
        Dealt(0xFFFFFFFF);
        EXPECT_TRUE(EveryCardLiesInOnePlace(m_engine)) << size << " cards";
    }
}

TEST_F(Deal, GivesAPileOnlyCardsOfItsClass)
{
    SmallGame game({3, 2});
    game.placements.clear();
    // Cards 0 and 3 are the only ones given class 5 and exactly fill the two places of pile 1;
    // their order is left to the number.
    game.cards[0].dealClass = game.cards[3].dealClass = game.piles[1].dealClass = 5;
    game.Start(m_engine);
    for (DWORD number = 1; number <= 10; ++number)
        EXPECT_THAT(Dealt(number)[1], UnorderedElementsAre(0, 3));
}

TEST_F(Deal, PlacesAndFlagsTheCardsThatTheDefinitionNames)
{
    SmallGame game({3, 3});
    game.piles[0].faceUpAtDeal = false;
    game.piles[1].noAutoExpose = true;
    game.placements.push_back({.pile = 0, .card = 5, .position = 0});
    game.placements.push_back({.pile = 0, .card = 4, .position = 3});
    game.flips = {{0, 2}, {1, 0}, {1, 7}};
    game.immovables = {{0, 1}};
    game.exposed = {{0, 0}, {1, 1}};
    game.Start(m_engine);

    // Card 5 trades places with card 0, while position 3 is outside pile 0 and moves nothing. Pile
    // 0 is dealt face down, so its flip turns card 2 up; the first flip in pile 1 turns card 3
    // down, and position 7 hits no card.
    EXPECT_EQ(CardsOnTable(), (Table{{5, 1, 2}, {3, 4, 0}}));
    EXPECT_THAT(CardsWith(&SolCard::faceUp), ElementsAre(0, 2, 4));
    EXPECT_THAT(CardsWith(&SolCard::movable), ElementsAre(0, 2, 3, 4, 5));
    EXPECT_THAT(CardsWith(&SolCard::exposed), ElementsAre(2, 4));
}

} // namespace
