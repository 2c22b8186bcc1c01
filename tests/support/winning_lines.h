// One deal of each game, played to a win by its rules and without the engine (data/lines.txt).
//
// A line holds the catalogue index, the deal's number and the moves. "tap" taps pile 0, "3>9" moves
// the top card of pile 3 to pile 9, and "3>5x4" moves its top four. After a "/" follows how many
// moves were possible before that one: the tap, and each pair of a card and a pile that takes it.
#pragma once

#include "platform/types.h"

#include <vector>

struct LineMove {
    bool isTap = false; // on the pile `from`
    WORD from = 0;
    WORD to = 0;
    int count = 1;
    int possibleMoves = 0;
};

struct WinningLine {
    int game = 0;
    DWORD dealNumber = 0;
    std::vector<LineMove> moves;
};

// In catalogue order.
const std::vector<WinningLine>& WinningLines();
