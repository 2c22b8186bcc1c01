// What the engine's actions change on the screen, kept until the field shows it step by step.
#pragma once

#include "engine/record_format.h"

#include <vector>

enum ChangeOp {
    CHANGE_MOVE_CARDS,
    CHANGE_FACE,
    CHANGE_VISIBLE,
    CHANGE_REVERSE,
    CHANGE_MARKERS,
    CHANGE_SHUFFLE,
};

// The fields are those of the action that was executed.
struct ChangeRecord {
    ChangeOp op;
    WORD pile;
    WORD value;
    RangeMode rangeMode;
    WORD offset;
    WORD count;
    WORD pile2;
    DestMode destMode;
    WORD destOffset;
};

using ChangeList = std::vector<ChangeRecord>;

// Appends nothing for an action that cannot be seen.
void AppendChange(const SolAction& action, ChangeList& list);
