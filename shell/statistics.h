// How often the game in play has been played and won, and for how long.
#pragma once

#include "platform/types.h"

struct GameStatistics {
    WORD played = 0;
    WORD won = 0;
    DWORD totalSeconds = 0;

    bool operator==(const GameStatistics&) const = default;
};

static_assert(sizeof(GameStatistics) == 8);

void RecordGameStatistics(bool won, DWORD seconds);
void LoadGameStatistics(GameStatistics& statistics);
void ClearGameStatistics();
