// A game made up for a test. Its cards are dealt face up in their own order: piles of {2, 1} hold
// the cards {0, 1} and {2}. Until the test says otherwise, any card may go anywhere.
#pragma once

#include "engine/sol_engine.h"
#include "tools/gamedb/game_record.h"

struct SmallGame : gamedb::GameRecord {
    // Its programs. The last two ask about list A.
    static constexpr WORD kNever = 0;
    static constexpr WORD kAlways = 1;
    static constexpr WORD kIsEmpty = 2;
    static constexpr WORD kHasCards = 3;

    explicit SmallGame(const std::vector<WORD>& pileSizes);

    WORD AddEvent(EventKind kind, const std::vector<SolAction>& eventsActions,
                  const std::vector<SolCondition>& eventsConditions = {});
    void AddCounter(WORD event, SolCounter counter);

    void Start(CSolEngine& engine) const;
};

gamedb::Bytes AssembleProgram(std::string_view mnemonics);
