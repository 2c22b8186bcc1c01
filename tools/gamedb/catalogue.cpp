/*
 * Collects games and lays them out as resource files. Add keeps the list sorted by name and turns
 * away games that clash or do not fit. Files then walks that one list for each resource, so the
 * same position means the same game in the records, the sizes, the columns and the name strings.
 * Only the records are compressed.
 */
#include "tools/gamedb/catalogue.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <sstream>

namespace gamedb {
namespace {

struct Resource {
    std::string id; // as the script spells it
    std::string type;
    std::string file;
    Bytes data;
};

Bytes Compress(const Bytes& plain)
{
    // Starts as the upper limit that zlib may need; compress2 replaces it with the size really
    // used, to which the buffer is then cut.
    uLongf size = compressBound(plain.size());
    Bytes packed(size);
    if (compress2(packed.data(), &size, plain.data(), plain.size(), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("cannot compress the records");
    packed.resize(size);
    return packed;
}

// One value per game without separators, so the entry for a game is found by its position alone.
template <class T>
Bytes Column(const std::vector<GameRecord>& games, T GameRecord::*field)
{
    Bytes column;
    for (const GameRecord& game : games)
        Append(column, game.*field);
    return column;
}

// A game with two extra categories gives two pairs and one with none gives none. Position no
// longer tells the game, so each pair carries the id.
Bytes ExtraCategories(const std::vector<GameRecord>& games)
{
    Bytes pairs;
    for (const GameRecord& game : games) {
        for (const WORD category : game.extraCategories) {
            Append(pairs, game.gameId);
            Append(pairs, category);
        }
    }
    return pairs;
}

std::vector<Resource> ResourcesOf(const std::vector<GameRecord>& games)
{
    Bytes records;
    Bytes sizes;
    for (const GameRecord& game : games) {
        const Bytes record = WriteRecord(game);
        AppendAll(records, record);
        // Add has refused anything larger than a WORD, so the cast loses nothing. The sizes are
        // needed to find a record in the unpacked block: after records of 300 and 420 bytes the
        // third starts at 720.
        Append(sizes, static_cast<WORD>(record.size()));
    }
    return {
        {std::to_string(kDatabaseResource), "SOLDB", "soldb.bin", Compress(records)},
        {std::to_string(kRecordSizesResource), "SOLSIZE", "solsize.bin", sizes},
        {"IDR_SOLID", "SOLID", "solid.bin", Column(games, &GameRecord::gameId)},
        {"IDR_SOLCAT", "SOLCAT", "solcat.bin", Column(games, &GameRecord::category)},
        {"IDR_SOLACAT", "SOLACAT", "solacat.bin", ExtraCategories(games)},
        {"IDR_SOLSKILL", "SOLSKILL", "solskill.bin", Column(games, &GameRecord::skill)},
        {"IDR_SOLTIME", "SOLTIME", "soltime.bin", Column(games, &GameRecord::timeClass)},
    };
}

std::string Script(const std::vector<Resource>& resources, const std::vector<GameRecord>& games)
{
    std::ostringstream script;
    script << "// Generated from resources/games.\n";
    for (const Resource& resource : resources)
        script << resource.id << ' ' << resource.type << " \"" << resource.file << "\"\n";

    script << "\nSTRINGTABLE\nBEGIN\n";
    // The third game in the sorted list gets IDS_FIRST_GAME_NAME + 2, which ties its name to its
    // record.
    for (std::size_t index = 0; index < games.size(); ++index)
        script << "    IDS_FIRST_GAME_NAME + " << index << ", \"" << games[index].name << "\"\n";
    script << "END\n";
    return script.str();
}

} // namespace

void Catalogue::Add(GameRecord game, const SourceLocation& where)
{
    for (const GameRecord& other : m_games) {
        if (other.name == game.name)
            throw SourceError(where, "there is another game named " + Quoted(game.name));
        if (other.gameId == game.gameId)
            throw SourceError(where, Quoted(game.name) + " has the id of " + Quoted(other.name));
    }
    // The record is written out just to be measured; 65535 bytes still pass.
    if (WriteRecord(game).size() > std::numeric_limits<WORD>::max())
        throw SourceError(where, Quoted(game.name) + " is too large for a record");
    if (m_games.size() == kRecordsPerBlock)
        throw SourceError(where, "the database is full");

    // Names are unique by now, so this is the one place that keeps the order. The comparison is by
    // character code: "Zebra" comes before "ant".
    const auto place = std::ranges::upper_bound(m_games, game.name, {}, &GameRecord::name);
    m_games.insert(place, std::move(game));
}

std::map<std::string, Bytes> Catalogue::Files() const
{
    const std::vector<Resource> resources = ResourcesOf(m_games);
    std::map<std::string, Bytes> files;
    for (const Resource& resource : resources)
        files[resource.file] = resource.data;
    // The index creates the entry for the script, which is no resource itself and so is not in the
    // list.
    AppendAll(files["games.rc"], Script(resources, m_games));
    return files;
}

} // namespace gamedb
