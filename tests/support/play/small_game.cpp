/*
 * Builds the tables of a small game record, which a test may then extend before it starts an
 * engine on it. The tables refer to each other by index, so an entry is added to its own table
 * first and the index goes into the table that links it. Start writes out the record as it is at
 * that moment, so later additions do not reach the engine.
 */
#include "tests/support/play/small_game.h"

#include "tools/gamedb/assembler.h"
#include "tools/gamedb/rule_book.h"

#include <stdexcept>

namespace {

constexpr int kFirstColumn = 20;
constexpr int kColumnDistance = 30;
constexpr int kRow = 40;

// Returns the new entry's index, cut to 16 bits.
template <class T>
WORD Add(std::vector<T>& table, const T& entry)
{
    table.push_back(entry);
    return static_cast<WORD>(table.size() - 1);
}

} // namespace

SmallGame::SmallGame(const std::vector<WORD>& pileSizes)
{
    name = "Small";
    gameId = 1;
    largeCards = true;
    permissions = {{kAnyPile, kAnyPile}};
    // The order must match kNever to kHasCards, which are indices into this table.
    for (const char* program : {"PUSH 1", "PUSH 0", "SUIT", "SUIT IF PUSH 1 ELSE PUSH 0 END_IF"})
        programs.push_back(AssembleProgram(program));
    // This event takes index 0, so the first one that a test adds gets 1.
    AddEvent(EVENT_AUTO, {}, {{kNever, 0, kNoPile}});

    for (const WORD size : pileSizes) {
        const WORD pile =
            Add(piles, {
                           .x = static_cast<SHORT>(kFirstColumn + kColumnDistance * piles.size()),
                           .y = kRow,
                           .anchorX = ANCHOR_PROPORTIONAL,
                           .anchorY = ANCHOR_PROPORTIONAL,
                           .faceUpAtDeal = true,
                           .visible = true,
                           .dealCount = size,
                           .pickupProgram = kAlways,
                           .dropProgram = kAlways,
                           .conditionEnabled = true,
                       });
        for (WORD position = 0; position < size; ++position) {
            // Card 13 gets suit 2 and rank 1; card 52 starts again at suit 1, rank 1.
            const BYTE suit = cards.size() / kRankCount % kSuitCount + 1;
            const BYTE rank = cards.size() % kRankCount + 1;
            placements.push_back({pile, Add(cards, {0, suit, rank}), position});
        }
    }
}

WORD SmallGame::AddEvent(EventKind kind, const std::vector<SolAction>& eventsActions,
                         const std::vector<SolCondition>& eventsConditions)
{
    const WORD event = Add(eventKinds, kind);
    for (const SolAction& action : eventsActions)
        eventActions.push_back({event, Add(actions, action)});
    for (const SolCondition& condition : eventsConditions)
        eventConditions.push_back({event, Add(conditions, condition)});
    return event;
}

void SmallGame::AddCounter(WORD event, SolCounter counter)
{
    eventCounters.push_back({event, Add(counters, counter)});
}

void SmallGame::Start(CSolEngine& engine) const
{
    if (!engine.LoadDefinition(WriteRecord(*this)))
        throw std::invalid_argument("the engine refuses the record");
    DWORD number = 1;
    engine.StartGame(number);
}

gamedb::Bytes AssembleProgram(std::string_view mnemonics)
{
    // The rule book is empty, so the text can use instructions but no named rules.
    return gamedb::Assemble(gamedb::RuleBook("", "").Parse(mnemonics, {}, {}).body);
}
