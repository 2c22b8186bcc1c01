// Pins one whole record, so that a change in how the tool derives its tables is noticed: saved
// games refer to programs and actions by their index.
#include "engine/database.h"
#include "tests/engine/engine_fixture.h"

namespace {

using gamedb::Append;
using gamedb::AppendAll;
using gamedb::Bytes;

// Text() adds the closing zero, so this constant holds just the words and markup that the record
// must repeat byte for byte, line breaks included.
constexpr char kRulesText[] =
    "<b>Object</b>\n"
    "To move all the cards to the foundations.\n\n"
    "<b>Rules</b>\n"
    "- 4 <b>foundation</b> piles (top right) - build up in suit from Ace to King.\n"
    "- 7 <b>tableau</b> piles (below foundations) - build down by alternate color. Move groups of"
    " cards if they are in sequence down by alternate color. Fill spaces with Kings or groups of "
    "cards with a King at the bottom. At the start of the game 1 card is dealt to the first pile,"
    " 2 cards to the 2nd, and so on. The top card is face up.\n"
    "- <b>stock</b> (top left, face down) - turn over 3 cards at a time, by clicking. Unlimited "
    "redeals.\n"
    "- <b>waste</b> (next to stock) - top card is available for play on the foundations or "
    "tableau.";

// The position of a program here is its index: pile definitions name 1 to 5 and conditions 6 to 8,
// so inserting one renumbers the rest. IF takes its branch when the value on the stack is 0, and a
// drop or pickup is allowed when the program ends with 0. Program 3 with 1/12 moving onto 3/13: 13
// - 12 - 1 is 0 for the rank, and the colours (1 - 1) / 2 = 0 and (3 - 1) / 2 = 1 differ by 1, so
// the sum is 0 and the card is taken.
constexpr const char* kPrograms[] = {
    "PUSH 1",

    "PUSH 0",

    "BLOCK PUSH 0 LOOP SUIT IF BREAK END_IF SUIT RANK NEXT_CARD END_LOOP PUSH 0 LOOP SWAP DUP IF "
    "DROP DROP PUSH 0 PUSH 0 REWIND EXIT_BLOCK END_IF SWAP DUP IF BREAK END_IF PUSH 1 SUB "
    "ROLL_DOWN DROP DROP ROLL_UP END_LOOP DROP ROLL_DOWN ROLL_DOWN LOOP IF BREAK END_IF DROP "
    "END_LOOP ROLL_UP ROLL_UP REWIND EXIT_BLOCK END_BLOCK PUSH 15 SUB ABS SWAP PUSH 6 SUB ABS ADD"
    " IF PUSH 1 ELSE PUSH 0 END_IF",

    "BLOCK SWITCH_LIST PUSH 0 LOOP SUIT IF DROP PUSH 0 PUSH 0 BREAK END_IF DUP IF DROP SUIT RANK "
    "BREAK END_IF PUSH 1 SUB NEXT_CARD END_LOOP REWIND SWITCH_LIST EXIT_BLOCK END_BLOCK BLOCK "
    "PUSH 0 STORE_PAIR END_BLOCK ABS SWAP ABS ADD BLOCK PUSH 0 LOOP SUIT IF BREAK END_IF SUIT "
    "RANK NEXT_CARD END_LOOP PUSH 0 LOOP SWAP DUP IF DROP DROP PUSH 0 PUSH 0 REWIND EXIT_BLOCK "
    "END_IF SWAP DUP IF BREAK END_IF PUSH 1 SUB ROLL_DOWN DROP DROP ROLL_UP END_LOOP DROP "
    "ROLL_DOWN ROLL_DOWN LOOP IF BREAK END_IF DROP END_LOOP ROLL_UP ROLL_UP REWIND EXIT_BLOCK "
    "END_BLOCK BLOCK PUSH 1 STORE_PAIR END_BLOCK SWAP DROP PUSH 13 SUB ABS ADD IF PUSH 0 "
    "EXIT_BLOCK END_IF BLOCK PUSH 0 LOAD END_BLOCK BLOCK PUSH 1 LOAD END_BLOCK BLOCK SWAP DROP "
    "SUB PUSH 1 SUB IF PUSH 0 ELSE PUSH 1 END_IF SWAP DROP EXIT_BLOCK END_BLOCK BLOCK PUSH 0 LOAD"
    " END_BLOCK BLOCK PUSH 1 LOAD END_BLOCK BLOCK DROP SWAP DROP PUSH 1 SUB PUSH 2 DIV ROLL_DOWN "
    "PUSH 1 SUB PUSH 2 DIV ROLL_UP SUB ABS PUSH 1 SUB ABS EXIT_BLOCK END_BLOCK ADD",

    "BLOCK SWITCH_LIST PUSH 0 LOOP SUIT IF DROP PUSH 0 PUSH 0 BREAK END_IF DUP IF DROP SUIT RANK "
    "BREAK END_IF PUSH 1 SUB NEXT_CARD END_LOOP REWIND SWITCH_LIST EXIT_BLOCK END_BLOCK ABS SWAP "
    "ABS ADD IF PUSH 1 ELSE PUSH 0 END_IF",

    "BLOCK PUSH 1 LOOP SUIT IF DROP PUSH 0 PUSH 0 BREAK END_IF DUP IF DROP SUIT RANK BREAK END_IF"
    " PUSH 1 SUB NEXT_CARD END_LOOP REWIND EXIT_BLOCK END_BLOCK ABS SWAP ABS ADD IF ELSE PUSH 1 "
    "EXIT_BLOCK END_IF BLOCK SWITCH_LIST PUSH 0 LOOP SUIT IF DROP PUSH 0 PUSH 0 BREAK END_IF DUP "
    "IF DROP SUIT RANK BREAK END_IF PUSH 1 SUB NEXT_CARD END_LOOP REWIND SWITCH_LIST EXIT_BLOCK "
    "END_BLOCK BLOCK PUSH 0 STORE_PAIR END_BLOCK ABS SWAP ABS ADD BLOCK PUSH 0 LOOP SUIT IF BREAK"
    " END_IF SUIT RANK NEXT_CARD END_LOOP PUSH 0 LOOP SWAP DUP IF DROP DROP PUSH 0 PUSH 0 REWIND "
    "EXIT_BLOCK END_IF SWAP DUP IF BREAK END_IF PUSH 1 SUB ROLL_DOWN DROP DROP ROLL_UP END_LOOP "
    "DROP ROLL_DOWN ROLL_DOWN LOOP IF BREAK END_IF DROP END_LOOP ROLL_UP ROLL_UP REWIND "
    "EXIT_BLOCK END_BLOCK BLOCK PUSH 1 STORE_PAIR END_BLOCK SWAP DROP PUSH 1 SUB ABS ADD IF PUSH "
    "0 EXIT_BLOCK END_IF BLOCK PUSH 0 LOAD END_BLOCK BLOCK PUSH 1 LOAD END_BLOCK BLOCK SWAP DROP "
    "SUB PUSH 1 ADD IF PUSH 0 ELSE PUSH 1 END_IF SWAP DROP EXIT_BLOCK END_BLOCK BLOCK PUSH 0 LOAD"
    " END_BLOCK BLOCK PUSH 1 LOAD END_BLOCK BLOCK DROP SWAP DROP SUB ABS EXIT_BLOCK END_BLOCK ADD",

    "SUIT RANK ADD",

    "BLOCK PUSH 0 LOOP SUIT IF DROP PUSH 0 PUSH 0 BREAK END_IF DUP IF DROP SUIT RANK BREAK END_IF"
    " PUSH 1 SUB NEXT_CARD END_LOOP REWIND EXIT_BLOCK END_BLOCK PUSH 15 SUB ABS SWAP PUSH 6 SUB "
    "ABS ADD",

    "SUIT RANK ADD IF PUSH 1 ELSE PUSH 0 END_IF",
};

// T has to be spelled out by the caller: a braced list of plain numbers would be deduced as int
// and each row would come out wider than the WORD that the record holds.
template <class T>
Bytes Table(std::initializer_list<T> rows)
{
    Bytes table;
    AppendAll(table, rows);
    return table;
}

// Appends the zero that ends a string in the record. A view made from a char array stops before
// the array's own terminator, so there is exactly one.
Bytes Text(std::string_view text)
{
    Bytes terminated;
    AppendAll(terminated, text);
    terminated.push_back(0);
    return terminated;
}

// Four bytes a card: two zeros, then the suit from 1 to 4 and the rank from 1 to 13. Card 14, for
// instance, becomes suit 14 / 13 + 1 = 2 and rank 14 % 13 + 1 = 2.
Bytes Cards()
{
    Bytes table;
    for (int card = 0; card < 52; ++card)
        AppendAll(table, Bytes{0, 0, LOBYTE(card / 13 + 1), LOBYTE(card % 13 + 1)});
    return table;
}

// The order sets the pile numbers that actions, conditions and flips use: 0 is the stock, 1 the
// waste, 2 to 8 the tableau and 9 to 12 the foundations. The deal counts must use up the pack: 21
// + 3 + (1 + 2 + ... + 7) = 52.
Bytes Piles()
{
    // The stock names two events, 1 for a click while it holds cards and 10 for a click when it is
    // empty; Actions() and the binding tables give both their effect.
    std::vector<SolPileDef> piles = {
        {.x = 14, .y = 14, .dealCount = 21, .clickEvent = 1, .emptyClickEvent = 10},
        {.x = 36,
         .y = 14,
         .emptyKind = EMPTY_CLOSED,
         .faceUpAtDeal = 1,
         .dealCount = 3,
         .pickupProgram = 1},
    };
    // Initializers in braces run from left to right, so faceUpAtDeal still sees this pile's own
    // count before dealCount steps it on. Only the one-card pile is dealt face up; the top cards
    // of the other six are turned by the "flips" table.
    for (WORD cards = 1; const SHORT x : {14, 36, 58, 80, 102, 124, 146}) {
        piles.push_back({.x = x,
                         .y = 42,
                         .fan = FAN_DOWN,
                         .faceUpAtDeal = cards == 1,
                         .dealCount = cards++,
                         .pickupProgram = 2,
                         .dropProgram = 3});
    }
    // No deal count is given, since these piles start empty. Program 5 compares suit and rank with
    // the top card held, and lets only rank 1 start a pile.
    for (const SHORT x : {80, 102, 124, 146}) {
        piles.push_back({.x = x,
                         .y = 14,
                         .emptyKind = EMPTY_FOUNDATION,
                         .faceUpAtDeal = 1,
                         .pickupProgram = 4,
                         .dropProgram = 5,
                         .baseRank = 1});
    }

    Bytes table;
    // Each pile is copied, so the fields that are the same for all thirteen are set here once,
    // just before the bytes are written.
    for (SolPileDef pile : piles) {
        pile.anchorX = pile.fanLimitAnchor = ANCHOR_PROPORTIONAL;
        pile.visible = pile.conditionEnabled = 1;
        Append(table, pile);
    }
    return table;
}

// The place of an action is the number that the "event actions" table binds, so the order here and
// the list of events there have to change together.
Bytes Actions()
{
    // Builds an action that only changes which way up cards lie. The attribute mask names
    // ATTR_FACE_UP, and faceUp gives the new state: 1 turns the cards up, 0 turns them down.
    const auto turn = [](RangeMode mode, WORD pile, WORD count, WORD faceUp) {
        return SolAction{ACTION_SET_CARDS, mode, pile, 0, count, 0, {}, ATTR_FACE_UP, 0, faceUp};
    };
    // Actions 0 and 1 serve event 1: three cards of the stock are turned up, then moved to the
    // waste. Action 2 ends the game for event 2. Actions 3 to 9 turn the top card of piles 2 to 8
    // for events 3 to 9. Actions 10 and 11 serve event 10, turning the waste down and moving it
    // back to the stock.
    return Table<SolAction>({
        turn(RANGE_ABSOLUTE, 0, 3, 1),
        {ACTION_MOVE_CARDS, RANGE_ABSOLUTE, 0, 0, 3, 1, DEST_FROM_TOP},
        {ACTION_FINISH},
        turn(RANGE_FROM_TOP, 2, 1, 1),
        turn(RANGE_FROM_TOP, 3, 1, 1),
        turn(RANGE_FROM_TOP, 4, 1, 1),
        turn(RANGE_FROM_TOP, 5, 1, 1),
        turn(RANGE_FROM_TOP, 6, 1, 1),
        turn(RANGE_FROM_TOP, 7, 1, 1),
        turn(RANGE_FROM_TOP, 8, 1, 1),
        turn(RANGE_FROM_BOTTOM, 1, 0, 0),
        {ACTION_MOVE_CARDS, RANGE_FROM_BOTTOM, 1, 0, 0, 0, DEST_FROM_TOP},
    });
}

// Binds action or condition 0, 1, 2 and so on to these events.
Bytes Bindings(std::initializer_list<WORD> events)
{
    Bytes table;
    // An event may be listed more than once and then owns several rows: {1, 1, 2} binds 0 and 1 to
    // event 1, and 2 to event 2.
    for (WORD index = 0; const WORD event : events)
        Append(table, SolBinding{event, index++});
    return table;
}

// Each program is preceded by its assembled length in bytes as one WORD, so a change in the
// encoding of an instruction shows up in the length as well as in the code.
Bytes Programs()
{
    Bytes table;
    for (const char* mnemonics : kPrograms) {
        const Bytes program = AssembleProgram(mnemonics);
        Append(table, LOWORD(program.size()));
        AppendAll(table, program);
    }
    return table;
}

Bytes Conditions()
{
    // Condition 0 runs program 0, which leaves 1 and so never holds; it is bound to event 0.
    Bytes table = Table<SolCondition>({{0, 0, kNoPile}});
    // Conditions 1 to 9 are all bound to event 2, the one that finishes the game: program 6 adds
    // suit and rank, which gives 0 only when stock, waste and tableau have no card left to read.
    for (WORD pile = 0; pile <= 8; ++pile)
        Append(table, SolCondition{6, pile, kNoPile});
    // Conditions 10 to 16 belong to events 3 to 9, one for each tableau pile. Program 7 gives 0
    // when the top card reads as 6/15, and the bound action then turns that card up.
    for (WORD pile = 2; pile <= 8; ++pile)
        Append(table, SolCondition{7, pile, kNoPile});
    // Condition 17 guards event 10: program 8 gives 0 only if the waste has a card, so an empty
    // stock is not refilled from an empty waste.
    Append(table, SolCondition{8, 1, kNoPile});
    return table;
}

using Klondike = EngineFixture;

TEST_F(Klondike, KeepsItsRecordTableForTable)
{
    // The tables are in record order and the header repeats their row counts, among them 52 cards,
    // 13 piles, 12 actions, 9 programs and 18 conditions. A row added to a table therefore changes
    // the header too.
    const std::pair<const char*, Bytes> tables[] = {
        {"header",
         Table<WORD>({212, 7, 0, 1, 1, 0, 52, 13, 12, 1, 0, 6, 0, 0, 11, 12, 9, 18, 18, 0, 0})},
        {"name", Text("Klondike")},
        {"rules", Text(kRulesText)},
        {"cards", Cards()},
        {"piles", Piles()},
        {"actions", Actions()},
        {"permissions", Table<WORD>({kAnyPile, kAnyPile})},
        {"flips", Table<SolPilePos>({{3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 5}, {8, 6}})},
        {"event kinds", {0, EVENT_CLICK, 0, 0, 0, 0, 0, 0, 0, 0, EVENT_CLICK}},
        {"event actions", Bindings({1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10})},
        {"programs", Programs()},
        {"conditions", Conditions()},
        {"event conditions", Bindings({0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
    };

    const Bytes record = LoadSolRecord(kKlondike).value();
    ASSERT_EQ(record.size(), 2465u);
    auto next = record.begin();
    for (const auto& [name, table] : tables) {
        // Stops at the first table that differs, because the start of each later table depends on
        // the lengths of those before it.
        ASSERT_EQ(Bytes(next, next + table.size()), table) << name;
        next += table.size();
    }
    // Bytes left over after the last table would otherwise go unnoticed.
    EXPECT_EQ(next, record.end());
}

// Cards are (suit, rank), the top card first; suits 1 and 2 are one colour.
TEST_F(Klondike, TakesWhatItsRulesAllow)
{
    // The first tableau pile and the first foundation, numbered as in Piles().
    constexpr WORD kTableau = 2;
    constexpr WORD kFoundation = 9;
    struct Drop {
        WORD pile;
        RuleCardList held;
        RuleCardList moving;
        bool taken;
    };
    // A refusal differs from an accepted drop in as little as possible: 4/12 on 3/13 has the right
    // rank but the same colour, and 1/11 the right colour but a gap in rank. The last row would
    // fit by its bottom card, 1/2 on 1/1, and is refused because a foundation takes one card at a
    // time.
    const Drop drops[] = {
        {kTableau, {}, {{1, 12}}, false},         {kTableau, {}, {{1, 13}}, true},
        {kTableau, {}, {{3, 12}, {1, 13}}, true}, {kTableau, {{3, 13}}, {{1, 12}}, true},
        {kTableau, {{3, 13}}, {{4, 12}}, false},  {kTableau, {{3, 13}}, {{1, 11}}, false},
        {kTableau, {{6, 15}}, {{1, 12}}, false},  {kFoundation, {}, {{4, 1}}, true},
        {kFoundation, {}, {{4, 2}}, false},       {kFoundation, {{1, 1}}, {{1, 2}}, true},
        {kFoundation, {{1, 1}}, {{2, 2}}, false}, {kFoundation, {{1, 1}}, {{3, 3}, {1, 2}}, false},
    };
    LoadGame(m_engine, kKlondike);
    const SolGameDef& game = m_engine.Definition();
    for (const auto& [pile, held, moving, taken] : drops) {
        // Going through the pile's own dropProgram checks the link from pile to program as well as
        // the program itself.
        const RuleProgram& drop = game.programs[game.pileDefs[pile].dropProgram];
        EXPECT_EQ(RunRuleProgram(moving, &held, drop), taken)
            << "pile " << pile << ", " << held.size() << " held, " << moving.back().suit << "/"
            << moving.back().rank << " and " << moving.size() - 1 << " on it";
    }
}

} // namespace
