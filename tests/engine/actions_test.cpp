/*
 * Checks what single actions do to the cards, piles and permissions of small games, and that
 * undoing them brings the old state back. An action runs either behind a tap on a pile or directly
 * through Execute, and the table, the permissions or the whole Position is then compared with what
 * is expected. Where a test loops over cases that change the game, each case starts it afresh.
 */
#include "tests/engine/engine_fixture.h"

namespace {

using gamedb::SetPile;
using testing::ElementsAre;

SolAction Moving(RangeMode range, WORD offset, WORD count, WORD pile, DestMode dest,
                 WORD destOffset)
{
    return {ACTION_MOVE_CARDS, range, 0, offset, count, pile, dest, {}, destOffset};
}

// The source is pile 1, whose top two cards are 4 and 5 in the game that StartWith deals.
SolAction SettingTopTwo(Attribute attribute, WORD value)
{
    return {ACTION_SET_CARDS, RANGE_FROM_TOP, 1, 0, 2, 0, {}, attribute, 0, value};
}

class Actions : public EngineFixture {
protected:
    // A tap on pile 0 runs the action.
    void StartWith(const SolAction& action)
    {
        SmallGame game({4, 2, 0});
        game.piles[0].clickEvent = game.AddEvent(EVENT_CLICK, {action});
        game.piles[1].noAutoExpose = true;
        game.Start(m_engine);
    }

    bool Execute(SolAction action) { return m_engine.ExecuteAction(action, nullptr); }
    bool Deny(WORD from, WORD to)
    {
        return Execute({.kind = ACTION_DENY_MOVE, .pile = from, .pile2 = to});
    }
    bool Allow(WORD from, WORD to)
    {
        return Execute({.kind = ACTION_ALLOW_MOVE, .pile = from, .pile2 = to});
    }
};

TEST_F(Actions, MoveTheRangeToThePlaceThatTheyName)
{
    // Pile 0 begins as 0 to 3 and pile 1 as 4 and 5, bottom first. The second case skips the top
    // card 3, takes 1 and 2, and leaves one card, 5, above them in pile 1. The third and fourth
    // ask for more cards than remain and move those there are; the sixth asks for index 5 of an
    // empty pile and lands at its bottom.
    const std::pair<SolAction, Table> cases[] = {
        {Moving(RANGE_FROM_BOTTOM, 1, 1, 1, DEST_FROM_TOP, 0), {{0, 3}, {4, 5, 1, 2}, {}}},
        {Moving(RANGE_FROM_TOP, 1, 2, 1, DEST_FROM_TOP, 1), {{0, 3}, {4, 1, 2, 5}, {}}},
        {Moving(RANGE_FROM_TOP, 2, 3, 1, DEST_ABSOLUTE, 0), {{2, 3}, {0, 1, 4, 5}, {}}},
        {Moving(RANGE_ABSOLUTE, 1, 9, 1, DEST_SAME_INDEX, 0), {{0}, {4, 1, 2, 3, 5}, {}}},
        {Moving(RANGE_ABSOLUTE, 0, 1, 0, DEST_FROM_TOP, 1), {{1, 2, 0, 3}, {4, 5}, {}}},
        {Moving(RANGE_FROM_TOP, 0, 1, 2, DEST_ABSOLUTE, 5), {{0, 1, 2}, {4, 5}, {3}}},
        {SetPile(0, ATTR_REVERSE), {{3, 2, 1, 0}, {4, 5}, {}}},
    };
    for (const auto& [action, table] : cases) {
        StartWith(action);
        EXPECT_TRUE(Tap(0));
        EXPECT_EQ(CardsOnTable(), table);
    }
}

// Gives 144 moves out of pile 0: three destinations, four offsets, four counts and three
// destination offsets. Among them are moves within pile 0 itself, an offset just past its four
// cards, and counts of nothing or of more than there is.
std::vector<SolAction> EveryMoveOf(RangeMode range, DestMode dest)
{
    std::vector<SolAction> moves;
    for (const WORD pile : {0, 1, 2}) {
        for (const WORD offset : {0, 1, 3, 4}) {
            for (const WORD count : {0, 1, 2, 5}) {
                for (const WORD destOffset : {0, 1, 3})
                    moves.push_back(Moving(range, offset, count, pile, dest, destOffset));
            }
        }
    }
    return moves;
}

TEST_F(Actions, EveryKindOfMoveIsUndoneExactly)
{
    for (const RangeMode range : {RANGE_FROM_BOTTOM, RANGE_FROM_TOP, RANGE_ABSOLUTE}) {
        for (const DestMode dest : {DEST_SAME_INDEX, DEST_FROM_TOP, DEST_ABSOLUTE, DestMode{9}}) {
            for (const SolAction& move : EveryMoveOf(range, dest)) {
                StartWith(move);
                const auto dealt = Position();
                const bool moved = Tap(0);
                ASSERT_TRUE(EveryCardLiesInOnePlace(m_engine));
                // A move that changed nothing must leave nothing to undo, so UndoMove has to agree
                // with what the tap returned.
                ASSERT_EQ(m_engine.UndoMove(), moved);
                ASSERT_TRUE(Position() == dealt) << testing::PrintToString(move);
            }
        }
    }
}

TEST_F(Actions, SetAnAttributeOnceAndAreUndone)
{
    // The checks capture both pointers by reference, so the loop can aim them at each newly
    // started game.
    const SolCard* card = nullptr;
    const SolPile* pile = nullptr;
    const std::pair<SolAction, std::function<bool()>> cases[] = {
        {SettingTopTwo(ATTR_FACE_UP, 0), [&] { return !card->faceUp; }},
        {SettingTopTwo(ATTR_MOVABLE, 0), [&] { return !card->movable; }},
        {SettingTopTwo(ATTR_EXPOSED, 1), [&] { return card->exposed; }},
        {SetPile(1, ATTR_VISIBLE, 0), [&] { return !pile->visible; }},
        {SetPile(1, ATTR_CONDITIONS, 0), [&] { return !pile->conditionEnabled; }},
        {SetPile(1, ATTR_DROP_PROGRAM, 3), [&] { return pile->dropProgram == 3; }},
        {SetPile(1, ATTR_PICKUP_PROGRAM, 2), [&] { return pile->pickupProgram == 2; }},
        {SetPile(1, ATTR_BASE, 12), [&] { return pile->baseRank == 12; }},
    };
    for (const auto& [action, isSet] : cases) {
        SCOPED_TRACE(testing::Message() << "attribute " << +action.attribute);
        StartWith(action);
        card = &m_engine.Cards()[4];
        pile = &m_engine.Piles()[1];
        const auto dealt = Position();
        EXPECT_TRUE(Tap(0));
        EXPECT_TRUE(isSet());
        // The value is already set by now, so the second tap makes no move and the one undo below
        // takes back the first.
        EXPECT_FALSE(Tap(0));
        EXPECT_TRUE(m_engine.UndoMove());
        EXPECT_TRUE(Position() == dealt);
    }
}

TEST_F(Actions, ThatMeanNothingOrPointOutsideChangeNothing)
{
    StartWith({.kind = ACTION_FINISH});
    const auto dealt = Position();
    // Pile 0 holds positions 0 to 3 and the piles are 0 to 2, so position 4 and pile 3 lie just
    // outside. ATTR_VISIBLE is given to cards and ATTR_FACE_UP to a pile, the reverse of the test
    // above, and the shuffle meets an empty pile.
    for (const SolAction& action : {
             Moving(RangeMode{3}, 0, 1, 1, DEST_FROM_TOP, 0),
             Moving(RANGE_ABSOLUTE, 4, 1, 1, DEST_FROM_TOP, 0),
             Moving(RANGE_FROM_TOP, 0, 1, 3, DEST_FROM_TOP, 0),
             SettingTopTwo(ATTR_VISIBLE, 0),
             SetPile(0, ATTR_FACE_UP, 0),
             SetPile(0, ATTR_DROP_PROGRAM, 4),
             SetPile(2, ATTR_SHUFFLE),
             SolAction{.kind = ACTION_RESET_COUNTER},
             SolAction{.kind = ActionKind{7}},
         })
        EXPECT_FALSE(Execute(action));
    EXPECT_TRUE(Position() == dealt);
}

TEST_F(Actions, AShuffleFollowsItsSeedAndIsUndone)
{
    SmallGame game({7});
    game.piles[0].clickEvent = game.AddEvent(EVENT_CLICK, {SetPile(0, ATTR_SHUFFLE)});
    game.Start(m_engine);

    std::vector<Table> tables{CardsOnTable()};
    for (int shuffle = 0; shuffle < 5; ++shuffle) {
        std::vector<WORD> expected = m_engine.CardsIn(0);
        m_engine.TapPile(0, [&](const SolAction& executed) {
            // The seed comes with the action as executed, so the expected order is worked out in
            // the callback. With a seed of 3, position 0 is swapped with 1 * 3 % 7 = 3, then
            // position 1 with 2 * 3 % 7 = 6.
            for (int i = 0; i < 7; ++i)
                std::swap(expected[i], expected[(i + 1) * executed.value % 7]);
        });
        ASSERT_EQ(m_engine.CardsIn(0), expected);
        tables.push_back(CardsOnTable());
    }
    EXPECT_LT(std::ranges::count(tables, tables[0]), 6);
    for (tables.pop_back(); !tables.empty(); tables.pop_back()) {
        m_engine.UndoMove();
        EXPECT_EQ(CardsOnTable(), tables.back());
    }
}

TEST_F(Actions, DenyingAMoveSplitsThePermissionsThatCoveredIt)
{
    constexpr WORD any = kAnyPile;
    SmallGame({1, 1, 1, 1}).Start(m_engine);
    EXPECT_FALSE(Deny(1, 1));
    EXPECT_FALSE(Allow(1, 3));

    // The denied move is cut out of the wider entry and the remainders are added at the end: the
    // other three sources keep any destination, and pile 1 gets {1, 0} and {1, 2}, without an
    // entry to itself.
    EXPECT_TRUE(Deny(1, 3));
    EXPECT_EQ(m_engine.Permissions(),
              (PermissionTable{{0, any}, {2, any}, {3, any}, {1, 0}, {1, 2}}));
    EXPECT_FALSE(Deny(1, 3));
    EXPECT_TRUE(Deny(2, 0));
    EXPECT_TRUE(Deny(3, any));
    EXPECT_TRUE(Deny(any, 2));
    EXPECT_EQ(m_engine.Permissions(), (PermissionTable{{0, any}, {1, 0}, {2, 1}, {2, 3}}));

    SmallGame({1, 1, 1, 1}).Start(m_engine);
    // This leaves {any, 1}, {any, 2} and {any, 3}; denying 1 to 2 then turns {any, 2} into {0, 2}
    // and {3, 2}.
    EXPECT_TRUE(Deny(any, 0));
    EXPECT_TRUE(Deny(1, 2));
    EXPECT_TRUE(Allow(1, 0));
    EXPECT_EQ(m_engine.Permissions(),
              (PermissionTable{{any, 1}, {any, 3}, {0, 2}, {3, 2}, {1, 0}}));
}

TEST_F(Actions, PermissionsDecideOverMovesAndAreUndone)
{
    SmallGame game({1, 1, 0});
    const auto onTap = [&](ActionKind kind) {
        return game.AddEvent(EVENT_CLICK, {{.kind = kind, .pile = 0, .pile2 = 2}});
    };
    game.piles[0].clickEvent = onTap(ACTION_DENY_MOVE);
    game.piles[1].clickEvent = onTap(ACTION_ALLOW_MOVE);
    game.Start(m_engine);

    std::vector<bool> permitted;
    for (const WORD pile : {0, 1}) {
        EXPECT_TRUE(Tap(pile));
        permitted.push_back(m_engine.CanDropOn(0, 2));
    }
    // Undoing the second tap gives false again, and undoing the first gives true, as before any
    // tap.
    while (m_engine.UndoMove())
        permitted.push_back(m_engine.CanDropOn(0, 2));
    EXPECT_THAT(permitted, ElementsAre(false, true, false, true));
}

} // namespace
