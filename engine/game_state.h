// The records of a game in play. A saved game holds them byte for byte.
#pragma once

#include "engine/record_format.h"

#include <array>

struct SolCard {
    BYTE faceUp = 0;
    BYTE movable = 0;
    BYTE exposed = 0; // while on top, it lets cards be dropped on its pile
    BYTE padding = 0;
    WORD pile = 0;
    SHORT position = 0; // 0 is the bottom card

    bool operator==(const SolCard&) const = default;
};
static_assert(IsStoredIn<SolCard>(8));

struct SolPile {
    SHORT x = 0;
    SHORT y = 0;
    LONG fan = FAN_NONE;
    BYTE visible = 0;
    BYTE padding = 0;
    SHORT cardCount = 0;
    WORD dropProgram = 0;
    WORD pickupProgram = 0;
    LONG noAutoExpose = 0;
    BYTE conditionEnabled = 0;
    std::array<BYTE, 3> morePadding{};
    LONG baseRank = 0;
    LONG baseSuit = 0;

    // The low half of baseRank, which is all that a pile other than a foundation uses.
    WORD markerValue() const { return LOWORD(baseRank); }
    void SetMarkerValue(WORD value) { baseRank = MAKELONG(value, HIWORD(baseRank)); }

    bool operator==(const SolPile&) const = default;
};
static_assert(IsStoredIn<SolPile>(32));

enum UndoKind : LONG {
    UNDO_MOVE,    // the user moved the run from position a of pile `index` onto pile b's c cards
    UNDO_ACTION,  // action `index` ran and reported a
    UNDO_EXPOSED, // the exposed flag of card `index` changed
    UNDO_COUNTER, // counter `index` was counted down
};

struct SolUndoEntry {
    UndoKind kind = UNDO_MOVE;
    BYTE firstOfMove = 0;
    BYTE padding = 0;
    WORD index = 0;
    SHORT a = 0;
    SHORT b = 0;
    LONG c = 0;
};
static_assert(IsStoredIn<SolUndoEntry>(16));
