// A game's definition as the engine holds it: its record, with positions converted for the screen.
#pragma once

#include "engine/record_format.h"
#include "engine/rule_program.h"

#include <string>
#include <vector>

enum ScoringKind : BYTE {
    SCORING_MOVE,   // the user's move from pile a to pile b
    SCORING_ACTION, // the action with index a
};

struct SolScoringRule {
    WORD a;
    WORD b;
    SHORT points;
    ScoringKind kind;
};

struct SolGameDef {
    std::string name;
    std::string rulesText; // HTML, with line feeds for line breaks
    WORD gameId = 0;
    DWORD category = 0;
    DWORD skill = 0;
    DWORD timeClass = 0;
    bool largeCards = false;

    std::vector<SolCardDef> cardDefs;
    std::vector<SolPileDef> pileDefs;
    std::vector<SolAction> actions;
    std::vector<SolMovePermission> permissions;
    std::vector<SolPlacement> placements;
    std::vector<SolPilePos> flipList;
    std::vector<SolPilePos> immovableList;
    std::vector<SolPilePos> exposedList;
    std::vector<EventKind> eventKinds;
    std::vector<SolBinding> eventActions;
    std::vector<RuleProgram> programs;
    std::vector<SolCondition> conditions;
    std::vector<SolBinding> eventConditions;
    std::vector<SolCounter> counters;
    std::vector<SolBinding> eventCounters;

    // Records have no place for scoring.
    SHORT initialScore = 0;
    SHORT undoScore = 0;
    std::vector<SolScoringRule> scoringRules;

    std::vector<DWORD> extraCategories;

    WORD numCards() const { return static_cast<WORD>(cardDefs.size()); }
    WORD numPiles() const { return static_cast<WORD>(pileDefs.size()); }
    WORD numEvents() const { return static_cast<WORD>(eventKinds.size()); }
    WORD numCounters() const { return static_cast<WORD>(counters.size()); }

    bool HasPile(WORD pile) const { return pile < pileDefs.size(); }
    bool HasProgram(WORD program) const { return program < programs.size(); }

    // Whether the piles, the counter or the program that it names exist.
    bool Admits(const SolMovePermission& permission) const;
    bool Admits(const SolAction& action) const;

    // Whether every card is dealt, and no table points outside another.
    bool IsConsistent() const;
};
