/*
 * Compares the game data built into the program with a table written out by hand, and checks
 * conventions that the games share. A game is known by its index, which is at once its row in
 * kCatalogue, its place in the packed resource columns, the offset of its name string and the
 * number given to LoadGame. The two Column overloads bring resources and table into the same form,
 * and Catalogue::Load fetches the full definition through the engine. Adding or reordering games
 * therefore means changing the table in step.
 */
#include "engine/database.h"
#include "platform/resources.h"
#include "resources/resource.h"
#include "tests/engine/engine_fixture.h"

#include <cstring>

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::IsEmpty;

constexpr WORD kKlondikeCategory = 7;
constexpr WORD kSpiderCategory = 8;
constexpr WORD kSpidikeId = 355;

// What is expected of one game. The types of id, skill and timeClass must match the elements of
// the packed resources, because the columns are compared as vectors of the same type. Zero
// countedRedeals means that the game has no counter.
struct Entry {
    std::string_view name;
    WORD id;
    BYTE skill;
    BYTE timeClass;
    bool largeCards;
    WORD cards;
    WORD piles;
    SHORT countedRedeals = 0;
};

// The order of the rows matters, as the position is the game index. Too many rows do not compile,
// but a missing one leaves a zeroed entry at the end, which then fails the comparisons.
constexpr Entry kCatalogue[kGameCount] = {
    {"Agnes Bernauer", 8, 2, 2, true, 52, 19},
    {"Alternations", 17, 1, 2, true, 104, 17},
    {"Aunt Mary", 27, 1, 0, true, 52, 12},
    {"Batsford", 35, 1, 3, false, 104, 21},
    {"Big Harp", 43, 0, 3, false, 104, 20, 2},
    {"Blind Alleys", 48, 0, 1, true, 52, 12, 1},
    {"Brazilian Patience", 57, 1, 2, false, 104, 19},
    {"Brisbane", 61, 0, 1, true, 52, 11},
    {"Crossroads", 464, 0, 3, false, 208, 25},
    {"Double Easthaven", 119, 1, 3, true, 104, 17},
    {"Double Kingsley", 122, 0, 2, false, 104, 19},
    {"Double Klondike", 123, 0, 3, false, 104, 19},
    {"Eternal Triangle", 142, 2, 3, false, 104, 19},
    {"Gargantua", 178, 1, 2, false, 104, 19, 1},
    {"Harp", 191, 2, 2, false, 104, 19, 3},
    {"Klondike", 212, 0, 1, true, 52, 13},
    {"Klondike One Card", 213, 0, 1, true, 52, 13},
    {"Lady Jane", 218, 1, 3, false, 104, 20, 1},
    {"Mystique", 252, 1, 1, true, 52, 14},
    {"Northwest Territory", 258, 1, 1, false, 52, 13},
    {"Spidike", 355, 1, 1, true, 52, 12},
    {"Thumb and Pouch", 387, 0, 1, true, 52, 13},
    {"Westcliff", 407, 0, 1, false, 52, 16},
    {"Whitehead", 409, 0, 1, true, 52, 13},
    {"Whitehorse", 410, 0, 0, true, 52, 13},
};

// Reads a resource as a packed array of T. Copying avoids any demand on the alignment of the
// bytes. A remainder is dropped: 51 bytes give 25 WORDs.
template <class T>
std::vector<T> Column(UINT number, const WCHAR* type)
{
    const std::span<const BYTE> bytes = LoadResourceData(number, type);
    std::vector<T> values(bytes.size() / sizeof(T));
    std::memcpy(values.data(), bytes.data(), values.size() * sizeof(T));
    return values;
}

// Gathers one field over the whole table. T follows from the member pointer, so Column(&Entry::id)
// gives WORDs.
template <class T>
std::vector<T> Column(T Entry::*field)
{
    std::vector<T> values;
    for (const Entry& entry : kCatalogue)
        values.push_back(entry.*field);
    return values;
}

std::string GameName(int index)
{
    WCHAR name[kMaxNameLength + 1];
    // LoadStringW returns the length without the terminator, so a missing string gives an empty
    // name. Each WCHAR is narrowed to a char, which suits plain ASCII names.
    return {name, name + LoadStringW(g_hInst, IDS_FIRST_GAME_NAME + index, name, std::size(name))};
}

class Catalogue : public EngineFixture {
protected:
    // Loads into the one engine of the fixture, so the tests finish with a definition before they
    // load the next.
    const SolGameDef& Load(int index)
    {
        LoadGame(m_engine, index);
        return m_engine.Definition();
    }
};

TEST_F(Catalogue, TellsTheChooserOfEveryGame)
{
    EXPECT_EQ(Column<WORD>(IDR_SOLID, u"SOLID"), Column(&Entry::id));
    EXPECT_EQ(Column<BYTE>(IDR_SOLSKILL, u"SOLSKILL"), Column(&Entry::skill));
    EXPECT_EQ(Column<BYTE>(IDR_SOLTIME, u"SOLTIME"), Column(&Entry::timeClass));
    EXPECT_EQ(Column<WORD>(IDR_SOLCAT, u"SOLCAT"),
              std::vector(std::size(kCatalogue), kKlondikeCategory));
    // A flat list of pairs, a game id followed by its additional category. Spidike is the one game
    // with such an entry.
    EXPECT_THAT(Column<WORD>(IDR_SOLACAT, u"SOLACAT"), ElementsAre(kSpidikeId, kSpiderCategory));
    for (int index = 0; index < kGameCount; ++index)
        EXPECT_EQ(GameName(index), kCatalogue[index].name);
}

TEST_F(Catalogue, HasTheRecordOfEachGameAtItsIndex)
{
    for (int index = 0; const Entry& entry : kCatalogue) {
        SCOPED_TRACE(entry.name);
        const SolGameDef& game = Load(index++);
        // The comparison serves as the element count: one element for Spidike, none for the
        // others. Braces instead of parentheses would make a list of two values.
        const std::vector<DWORD> extraCategories(entry.id == kSpidikeId, kSpiderCategory);
        EXPECT_EQ(std::tuple(game.name, game.gameId, game.skill, game.timeClass, game.largeCards),
                  std::tuple(entry.name, entry.id, entry.skill, entry.timeClass, entry.largeCards));
        EXPECT_EQ(game.category, kKlondikeCategory);
        EXPECT_EQ(game.extraCategories, extraCategories);
        EXPECT_EQ(game.numCards(), entry.cards);
        EXPECT_EQ(game.numPiles(), entry.piles);

        // Becomes 0 or 1. The sizes are checked because Each also accepts an empty list.
        const std::size_t counters = entry.countedRedeals != 0;
        EXPECT_EQ(game.counters.size(), counters);
        EXPECT_EQ(game.eventCounters.size(), counters);
        EXPECT_THAT(game.counters, Each(FieldsAre(entry.countedRedeals, kNoEvent)));
        // Ties the counter, number 0, to the event of a click on pile 0 when that is empty.
        EXPECT_THAT(game.eventCounters, Each(FieldsAre(game.pileDefs[0].emptyClickEvent, 0)));
    }
}

TEST_F(Catalogue, GivesEveryGameTheSameConventions)
{
    // Drops the operands, so that programs are compared by their operations alone.
    const auto opcodes = [](const RuleProgram& program) {
        std::vector<Opcode> code;
        for (const RuleProgram::Instruction instruction : program.Instructions())
            code.push_back(instruction.opcode);
        return code;
    };
    // Collects what is bound to an event, in the order of the bindings.
    const auto bindingsOf = [](const std::vector<SolBinding>& bindings, WORD event) {
        std::vector<WORD> indexes;
        for (const SolBinding binding : bindings) {
            if (binding.event == event)
                indexes.push_back(binding.index);
        }
        return indexes;
    };

    for (int index = 0; index < kGameCount; ++index) {
        const SolGameDef& game = Load(index);
        SCOPED_TRACE(game.name);
        EXPECT_THAT(game.permissions, ElementsAre(SolMovePermission{kAnyPile, kAnyPile}));
        EXPECT_THAT(game.placements, IsEmpty());
        EXPECT_THAT(game.immovableList, IsEmpty());
        EXPECT_THAT(game.exposedList, IsEmpty());
        EXPECT_THAT(game.pileDefs, Each(Field(&SolPileDef::dealClass, 0)));
        for (int card = 0; const SolCardDef& def : game.cardDefs) {
            // Cards run through the ranks of a suit, then through the suits, then start a new
            // pack. With 4 suits of 13 ranks, card 14 has suit 14 / 13 + 1 = 2 and rank 14 % 13 +
            // 1 = 2, and card 52 is again suit 1, rank 1.
            EXPECT_EQ(std::tuple(def.dealClass, def.suit, def.rank),
                      std::tuple(0, card % (kSuitCount * kRankCount) / kRankCount + 1,
                                 card % kRankCount + 1));
            ++card;
        }

        // Event 0 is no event: its one condition never holds.
        ASSERT_THAT(bindingsOf(game.eventConditions, kNoEvent), ElementsAre(0));
        EXPECT_EQ(std::tuple(game.conditions[0].program, game.conditions[0].pileA),
                  std::tuple(0, 0));
        EXPECT_THAT(opcodes(game.programs[0]), ElementsAre(OP_PUSH));
        // The program is a lone push, so it can run here without real input.
        EXPECT_FALSE(RunRuleProgram({}, nullptr, game.programs[0]));
        EXPECT_THAT(bindingsOf(game.eventActions, kNoEvent), IsEmpty());
        EXPECT_THAT(bindingsOf(game.eventCounters, kNoEvent), IsEmpty());

        // The game is won when every pile but the foundations is empty.
        const auto finish = std::ranges::find(game.actions, ACTION_FINISH, &SolAction::kind);
        // Stops here if there is no such action, as its position is needed next.
        ASSERT_NE(finish, game.actions.end());
        EXPECT_EQ(std::ranges::count(game.actions, ACTION_FINISH, &SolAction::kind), 1);
        // Bindings refer to actions by position, so the position of the finishing action leads
        // back to the event that triggers it.
        const auto win =
            std::ranges::find(game.eventActions, finish - game.actions.begin(), &SolBinding::index);
        ASSERT_NE(win, game.eventActions.end());
        EXPECT_EQ(game.eventKinds.at(win->event), EVENT_AUTO);
        std::vector<WORD> emptied;
        for (const WORD condition : bindingsOf(game.eventConditions, win->event)) {
            const SolCondition& test = game.conditions[condition];
            // Suits and ranks count from 1, as checked above, so the sum cannot be 0 for a card.
            // That lets it tell an occupied pile from an empty one.
            EXPECT_THAT(opcodes(game.programs[test.program]),
                        ElementsAre(OP_SUIT, OP_RANK, OP_ADD));
            EXPECT_EQ(test.pileB, kNoPile);
            emptied.push_back(test.pileA);
        }
        std::vector<WORD> others;
        for (WORD pile = 0; pile < game.numPiles(); ++pile) {
            if (game.pileDefs[pile].emptyKind != EMPTY_FOUNDATION)
                others.push_back(pile);
        }
        // The order counts too: the conditions must name the piles in ascending order, each once.
        EXPECT_EQ(emptied, others);
    }
}

// Goes through all games and notes the names of those that use a mechanism. The lists come out in
// index order, and a further game that uses one of them fails the test until it is added here.
TEST_F(Catalogue, UsesTheRarerMechanismsOnlyInTheGamesThatNeedThem)
{
    std::vector<std::string> withDealEvents;
    std::vector<std::string> withReversal;
    std::vector<std::string> withChangedBase;
    // Tells whether some action of the game sets the given attribute of a pile.
    const auto sets = [](const SolGameDef& game, Attribute attribute) {
        return std::ranges::any_of(game.actions, [&](const SolAction& action) {
            return action.kind == ACTION_SET_PILE && action.attribute == attribute;
        });
    };
    for (int index = 0; index < kGameCount; ++index) {
        const SolGameDef& game = Load(index);
        if (std::ranges::count(game.eventKinds, EVENT_DEAL))
            withDealEvents.push_back(game.name);
        if (sets(game, ATTR_REVERSE))
            withReversal.push_back(game.name);
        // Changing either the drop program or the base is enough, and a game that does both is
        // still listed once.
        if (sets(game, ATTR_DROP_PROGRAM) || sets(game, ATTR_BASE))
            withChangedBase.push_back(game.name);
    }
    EXPECT_THAT(withDealEvents, ElementsAre("Agnes Bernauer"));
    EXPECT_THAT(withReversal, ElementsAre("Blind Alleys", "Whitehorse"));
    EXPECT_THAT(withChangedBase, ElementsAre("Agnes Bernauer"));
}

} // namespace
