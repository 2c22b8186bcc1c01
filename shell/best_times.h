// The ten fastest wins of the game in play.
#pragma once

#include "appstate/preferences.h"

struct BestTimeEntry {
    PlayerName name{};
    DWORD time = 0; // seconds

    bool IsEmpty() const { return time == 0; }
};

// Fastest first, and among equal times the earlier. Empty entries come last.
using BestTimesTable = std::array<BestTimeEntry, 10>;

static_assert(sizeof(BestTimeEntry) == 36 && sizeof(BestTimesTable) == 360);

// A table that is missing or unreadable is stored anew as an empty one.
void LoadBestTimes(BestTimesTable& table);
void SaveBestTimes(const BestTimesTable& table);
void ClearBestTimes(BestTimesTable& table);

bool IsBestTime(const BestTimesTable& table, DWORD seconds);
void AddBestTime(BestTimesTable& table, const PlayerName& name, DWORD seconds);
