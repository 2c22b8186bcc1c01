// All the games in the order of their names, and the resources that hold them.
#pragma once

#include "tools/common/source_error.h"
#include "tools/gamedb/game_record.h"

#include <map>

namespace gamedb {

class Catalogue {
public:
    // `where` is blamed if the game clashes with another or does not fit the format.
    void Add(GameRecord game, const SourceLocation& where);

    // By file name: the data of every resource, and games.rc, the script that names them all.
    std::map<std::string, Bytes> Files() const;

private:
    std::vector<GameRecord> m_games;
};

} // namespace gamedb
