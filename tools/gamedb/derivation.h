// Works out the tables that make the engine play a game: its piles, programs and events.
#pragma once

#include "tools/gamedb/game_record.h"
#include "tools/gamedb/game_source.h"

namespace gamedb {

GameRecord DeriveRecord(const GameSource& game, const RuleBook& rules);

} // namespace gamedb
