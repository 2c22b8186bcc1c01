/*
 * Keeps the statistics as one record under a registry key: recording a game reads it, adds to it
 * and writes it back whole. Where no record can be read, counting starts from zeros.
 */
#include "shell/statistics.h"

#include "shell/game_records.h"

namespace {

constexpr std::u16string_view kSection = u"statistics";

GameStatistics Read(const RegistryKey& key)
{
    return ReadGameRecord<GameStatistics>(key).value_or(GameStatistics{});
}

} // namespace

void RecordGameStatistics(bool won, DWORD seconds)
{
    const RegistryKey key = OpenGameKey(kSection);
    GameStatistics statistics = Read(key);
    ++statistics.played;
    if (won)
        ++statistics.won;
    statistics.totalSeconds += seconds;
    WriteGameRecord(key, statistics);
}

void LoadGameStatistics(GameStatistics& statistics)
{
    statistics = Read(OpenGameKey(kSection));
}

void ClearGameStatistics()
{
    WriteGameRecord(OpenGameKey(kSection), GameStatistics{});
}
