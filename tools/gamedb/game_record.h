// The tables of one game, and their bytes in the database.
#pragma once

#include "engine/record_format.h"
#include "tools/gamedb/bytes.h"

#include <string>

namespace gamedb {

// The numeric fields have the widths that the record uses, narrower than the ints of GameSource.
// The source reader's limits fit them: ids end at 0xFFFE, skill at 2 and timeClass at 3.
struct GameRecord {
    std::string name;
    WORD gameId = 0;
    WORD category = 0;
    // Bytes, although category is a WORD: the source reader numbers the categories from 1 to 11,
    // so one byte holds any of them.
    std::vector<BYTE> extraCategories;
    BYTE skill = 0;
    BYTE timeClass = 0;
    bool largeCards = false;
    std::string rulesText;

    std::vector<SolCardDef> cards;
    std::vector<SolPileDef> piles;
    std::vector<SolAction> actions;
    std::vector<SolMovePermission> permissions;
    std::vector<SolPlacement> placements;
    std::vector<SolPilePos> flips;
    std::vector<SolPilePos> immovables;
    std::vector<SolPilePos> exposed;
    std::vector<EventKind> eventKinds;
    std::vector<SolBinding> eventActions;
    std::vector<Bytes> programs;
    std::vector<SolCondition> conditions;
    std::vector<SolBinding> eventConditions;
    std::vector<SolCounter> counters;
    std::vector<SolBinding> eventCounters;
};

Bytes WriteRecord(const GameRecord& record);

} // namespace gamedb
