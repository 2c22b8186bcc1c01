// A game in progress, and the bytes in which it is kept.
#pragma once

#include "engine/game_def.h"
#include "engine/game_state.h"
#include "engine/permissions.h"

#include <optional>
#include <span>

struct SolSavedState {
    WORD gameId = 0;
    DWORD elapsed = 0;
    std::vector<SolCard> cards;
    std::vector<SolPile> piles;
    PermissionTable permissions;
    std::vector<SolCounter> counters;
    bool finished = false;
    std::vector<SolUndoEntry> undoLog;
};

std::vector<BYTE> EncodeSavedState(const SolSavedState& state);

// Gives nothing unless the bytes are a whole game that can be played by this definition.
std::optional<SolSavedState> DecodeSavedState(std::span<const BYTE> bytes, const SolGameDef& def);
