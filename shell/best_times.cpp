/*
 * Keeps the table of the current game in the registry and in step with the caller's copy: adding a
 * time or clearing the table saves it at once. The functions rely on the order of the table,
 * fastest first with empty entries last.
 */
#include "shell/best_times.h"

#include "shell/game_records.h"

#include <algorithm>

namespace {

constexpr std::u16string_view kSection = u"bestScores";

// An equal time does not give way, so the earlier win keeps its place.
bool GivesWayTo(const BestTimeEntry& entry, DWORD seconds)
{
    return entry.IsEmpty() || entry.time > seconds;
}

} // namespace

void LoadBestTimes(BestTimesTable& table)
{
    const RegistryKey key = OpenGameKey(kSection);
    const auto stored = ReadGameRecord<BestTimesTable>(key);
    table = stored.value_or(BestTimesTable{});
    if (!stored)
        WriteGameRecord(key, table);
    // Stored names may lack a terminator, so the last character is forced to be one.
    for (BestTimeEntry& entry : table)
        entry.name.back() = u'\0';
}

void SaveBestTimes(const BestTimesTable& table)
{
    WriteGameRecord(OpenGameKey(kSection), table);
}

void ClearBestTimes(BestTimesTable& table)
{
    table = {};
    SaveBestTimes(table);
}

bool IsBestTime(const BestTimesTable& table, DWORD seconds)
{
    // The last entry is the slowest or empty, so it decides alone: against a last time of 90, 89
    // gets in and 90 does not.
    return GivesWayTo(table.back(), seconds);
}

void AddBestTime(BestTimesTable& table, const PlayerName& name, DWORD seconds)
{
    const auto place = std::ranges::find_if(
        table, [=](const BestTimeEntry& entry) { return GivesWayTo(entry, seconds); });
    if (place == table.end())
        return;
    // Drops the last entry and frees the place. With 40, 60 and 80 stored, a new 60 goes in before
    // 80.
    std::shift_right(place, table.end(), 1);
    // No time at all would read as an empty entry.
    *place = {name, std::max<DWORD>(seconds, 1)};
    SaveBestTimes(table);
}
