/*
 * Checks when events run and what one undo takes back: events of taps, drops and deals, automatic
 * passes, and the counters and conditions that hold an event back. Each test wires events into a
 * small game, starts it, and follows the cards and counters through moves and undos.
 */
#include "tests/engine/engine_fixture.h"

namespace {

using gamedb::MoveOnto;
using gamedb::SetPile;
using gamedb::TopCard;

constexpr SolAction kFinish{.kind = ACTION_FINISH};

using Events = EngineFixture;

TEST_F(Events, ACounterLimitsItsEventAndRunsItsOwnWhenUsedUp)
{
    SmallGame game({4, 0, 0, 0});
    game.piles[0].clickEvent = game.AddEvent(EVENT_CLICK, {MoveOnto(TopCard(0), 1)});
    game.AddCounter(game.piles[0].clickEvent,
                    {2, game.AddEvent(EVENT_CLICK, {MoveOnto(TopCard(1), 2)})});
    game.piles[3].emptyClickEvent = game.AddEvent(EVENT_CLICK, {{.kind = ACTION_RESET_COUNTER}});
    game.Start(m_engine);
    const auto dealt = Position();

    EXPECT_TRUE(Tap(0));
    EXPECT_EQ(CardsOnTable(), (Table{{0, 1, 2}, {3}, {}, {}}));
    // The second tap moves card 2 to pile 1 and uses up the counter, whose own event passes the
    // card on to pile 2.
    EXPECT_TRUE(Tap(0));
    EXPECT_EQ(CardsOnTable(), (Table{{0, 1}, {3}, {2}, {}}));
    EXPECT_FALSE(Tap(0));

    EXPECT_TRUE(Tap(3));
    EXPECT_TRUE(m_engine.CanTapPile(0));
    m_engine.UndoMove();
    EXPECT_FALSE(m_engine.CanTapPile(0));
    m_engine.UndoMove();
    m_engine.UndoMove();
    EXPECT_TRUE(Position() == dealt);
}

TEST_F(Events, ACounterThatTheDealUsesUpRunsNoEventAndLeavesNothingToUndo)
{
    SmallGame game({2, 0, 0});
    const WORD afterwards = game.AddEvent(EVENT_CLICK, {MoveOnto(TopCard(0), 2)});
    // The deal's event takes the counter from 1 to 0, yet card 0 stays in pile 0, as the counter's
    // own event does not run during the deal.
    game.AddCounter(game.AddEvent(EVENT_DEAL, {MoveOnto(TopCard(0), 1)}), {1, afterwards});
    game.Start(m_engine);

    EXPECT_EQ(CardsOnTable(), (Table{{0}, {1}, {}}));
    EXPECT_EQ(m_engine.Counters()[0].value, 0);
    EXPECT_FALSE(m_engine.UndoMove());
}

TEST_F(Events, ConditionsComeBeforeTheCounterAndSeeBothPiles)
{
    SmallGame game({1, 1, 0});
    // Taken before the program is added, the size is the index that it will have.
    const WORD secondIsEmpty = game.programs.size();
    game.programs.push_back(AssembleProgram("SWITCH_LIST SUIT"));
    game.piles[0].clickEvent =
        game.AddEvent(EVENT_CLICK, {SetPile(0, ATTR_CONDITIONS, 0)},
                      {{SmallGame::kAlways, 2, kNoPile}, {secondIsEmpty, 0, 1}});
    game.AddCounter(game.piles[0].clickEvent, {2});
    game.Start(m_engine);

    // Refused while card 1 lies in pile 1, and at no cost to the counter, which the one accepted
    // tap takes from 2 to 1.
    EXPECT_FALSE(Tap(0));
    EXPECT_TRUE(Move(1, 2));
    EXPECT_TRUE(Tap(0));
    EXPECT_FALSE(m_engine.CanTapPile(0));
    EXPECT_EQ(m_engine.Counters()[0].value, 1);
}

TEST_F(Events, ATapThatChangesNothingStillCountsAndIsAMoveOfItsOwn)
{
    SmallGame game({1, 0});
    game.piles[0].emptyClickEvent = game.AddEvent(EVENT_CLICK, {MoveOnto(TopCard(0), 1)});
    game.AddCounter(game.piles[0].emptyClickEvent, {1});
    game.Start(m_engine);

    Move(0, 1);
    // Pile 0 is empty by now, so the event finds no card, yet the counter falls to 0; the undo
    // below brings back that alone and leaves card 0 in pile 1.
    EXPECT_FALSE(Tap(0));
    EXPECT_EQ(m_engine.Counters()[0].value, 0);
    m_engine.UndoMove();
    EXPECT_EQ(m_engine.Counters()[0].value, 1);
    EXPECT_EQ(CardsOnTable(), (Table{{}, {0}}));
}

TEST_F(Events, WhatFollowsFromAMoveIsUndoneWithItButTheDealsEventsStay)
{
    SmallGame game({4, 0, 0, 0});
    game.AddEvent(EVENT_DEAL, {MoveOnto(TopCard(0), 1)});
    game.piles[1].afterDropEvent = game.AddEvent(EVENT_CLICK, {MoveOnto(TopCard(1), 2)});
    game.AddEvent(EVENT_AUTO, {MoveOnto(TopCard(0), 3)});
    game.Start(m_engine);
    const auto dealt = Position();
    EXPECT_EQ(CardsOnTable(), (Table{{0, 1, 2}, {3}, {}, {}}));

    m_app.m_nHint = 3;
    // Card 2 drops on pile 1 and is sent on to pile 2, then the automatic event moves card 1 to
    // pile 3; a single undo takes back all three.
    EXPECT_TRUE(Move(2, 1));
    EXPECT_EQ(CardsOnTable(), (Table{{0}, {3}, {2}, {1}}));
    EXPECT_EQ(m_app.m_nHint, 0);

    EXPECT_TRUE(m_engine.UndoMove());
    EXPECT_TRUE(Position() == dealt);
    EXPECT_FALSE(m_engine.UndoMove());
}

TEST_F(Events, PassesRepeatUntilOneChangesNothing)
{
    SmallGame game({4, 0});
    game.AddEvent(EVENT_AUTO_REPEAT, {MoveOnto(TopCard(0), 1)});
    game.Start(m_engine);
    EXPECT_TRUE(m_engine.RunAutoMoves());
    EXPECT_EQ(CardsOnTable(), (Table{{}, {3, 2, 1, 0}}));
    EXPECT_FALSE(m_engine.RunAutoMoves());
}

TEST_F(Events, PassesEndEvenWhenEveryOneChangesSomething)
{
    SmallGame game({2, 0});
    game.AddEvent(EVENT_AUTO_REPEAT, {MoveOnto(TopCard(0), 1)});
    game.AddEvent(EVENT_AUTO_REPEAT, {MoveOnto(TopCard(1), 0)});
    game.Start(m_engine);
    const auto dealt = Position();

    // The two events carry card 1 over and back, so waiting for a pass without changes would not
    // end; the engine has to stop by itself.
    EXPECT_TRUE(m_engine.RunAutoMoves());
    EXPECT_TRUE(Position() == dealt);
    EXPECT_TRUE(m_engine.UndoMove());
    EXPECT_TRUE(Position() == dealt);
    EXPECT_FALSE(m_engine.UndoMove());
}

TEST_F(Events, TheWinEndsThePassAndOutlastsAnUndo)
{
    SmallGame game({2, 0});
    game.AddEvent(EVENT_AUTO, {kFinish}, {{SmallGame::kHasCards, 1, kNoPile}});
    game.AddEvent(EVENT_AUTO_REPEAT, {MoveOnto(TopCard(0), 1)});
    game.Start(m_engine);

    // The game finishes as soon as pile 1 holds a card, before the repeating event can move card 0
    // as well.
    Move(1, 1);
    EXPECT_EQ(CardsOnTable(), (Table{{0}, {1}}));
    m_engine.UndoMove();
    EXPECT_TRUE(m_engine.IsFinished());
    game.Start(m_engine);
    EXPECT_FALSE(m_engine.IsFinished());
}

} // namespace
