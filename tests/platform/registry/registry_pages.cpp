/*
 * Makes registry content of a realistic size and finds places in the resulting SQLite file, so
 * that tests can damage it on purpose. Pages are numbered from 1, and the finders read page
 * headers straight from the file's bytes; their results are offsets or page numbers for Scribble
 * or a direct change. Get reads a value back through the registry's own functions, to compare with
 * what was stored.
 */
#include "tests/platform/registry/registry_pages.h"

#include "platform/registry.h"
#include "platform/registry/database.h"

#include <algorithm>
#include <random>

std::vector<StoredValue> ProgramLikeValues()
{
    // In all 89 values: 19 preferences, two for each of 10 slots, and two for each of 25 games.
    // The data of a value is one byte repeated.
    std::vector<StoredValue> values;
    for (int preference = 0; preference < 19; ++preference)
        values.push_back({u"Software\\Game\\prefs", u"pref" + std::u16string(1, u'a' + preference),
                          std::string(preference % 3 ? 4 : 16, static_cast<char>(preference))});
    for (int slot = 0; slot < 10; ++slot) {
        const std::u16string key = u"Software\\Game\\gameState" + std::u16string(1, u'0' + slot);
        // From 1800 to 4500 bytes. The last two sizes, 4200 and 4500, are larger than a page and
        // so spread over further ones.
        values.push_back({key, u"data", std::string(1800 + slot * 300, static_cast<char>(slot))});
        values.push_back({key, u"number", std::string(4, static_cast<char>(slot))});
    }
    for (int game = 0; game < 25; ++game) {
        const std::u16string name(1, u'A' + game);
        values.push_back({u"Software\\Game\\bestScores\\" + name, u"data",
                          std::string(360, static_cast<char>(game))});
        values.push_back({u"Software\\Game\\statistics\\" + name, u"data",
                          std::string(12, static_cast<char>(game))});
    }
    return values;
}

void Scribble(std::string& file, std::size_t from, std::size_t length, unsigned seed)
{
    // The same seed gives the same garbage, so a failure can be repeated. The range is cut at the
    // file's end.
    std::minstd_rand random(seed);
    for (std::size_t at = from; at < std::min(from + length, file.size()); ++at)
        file[at] = static_cast<char>(random());
}

std::size_t PageStart(std::size_t page)
{
    // Page 1 starts at 0 and page 3 at 8192.
    return (page - 1) * kPageSize;
}

std::vector<std::size_t> LeavesOfValues(const std::string& file)
{
    constexpr char kTableLeaf = 0x0D;
    std::vector<std::size_t> leaves;
    // Page 1 is left out because the file's own header comes first in it; a last page that is cut
    // short is left out too.
    for (std::size_t page = 2; PageStart(page + 1) <= file.size(); ++page) {
        if (file[PageStart(page)] == kTableLeaf)
            leaves.push_back(page);
    }
    return leaves;
}

std::size_t FullestLeafOfValues(const std::string& file)
{
    const auto cells = [&](std::size_t page) {
        const auto* header = reinterpret_cast<const unsigned char*>(&file[PageStart(page)]);
        // Bytes 3 and 4 of a page's header are its number of cells, the high byte first: 1 and 2
        // make 258.
        return header[3] << 8 | header[4];
    };
    const std::vector<std::size_t> leaves = LeavesOfValues(file);
    // There must be at least one leaf, or there is no element to read here.
    return *std::ranges::max_element(leaves, {}, cells);
}

std::size_t CellOf(const std::string& file, std::size_t page, int cell)
{
    // The cells' two-byte pointers follow the 8-byte header of a leaf, so that of cell 5 is at 18.
    // They count from the start of the page.
    const std::size_t pointer = PageStart(page) + 8 + 2 * cell;
    return PageStart(page) + (static_cast<unsigned char>(file[pointer]) << 8 |
                              static_cast<unsigned char>(file[pointer + 1]));
}

std::int64_t RootPageOf(const std::filesystem::path& file, const char* table)
{
    platform::Database database(file, platform::Database::Access::ReadOnly);
    // Indexes have their rows in the schema as well, so the name of one works here too. The name
    // must exist, since the row is read without a check.
    auto row = database.Query("SELECT rootpage FROM sqlite_schema WHERE name = ?", {table});
    row.NextRow();
    return row.Integer(0);
}

std::optional<std::string> Get(const StoredValue& value)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, value.path.c_str(), 0, 0, &key) != ERROR_SUCCESS)
        return std::nullopt;
    DWORD size = 0;
    std::optional<std::string> data;
    // The first query asks for the size alone and the second fills the string. A value without
    // data gives an empty string, not nullopt.
    if (RegQueryValueExW(key, value.name.c_str(), nullptr, nullptr, nullptr, &size) ==
        ERROR_SUCCESS) {
        data.emplace(size, '?');
        RegQueryValueExW(key, value.name.c_str(), nullptr, nullptr, data->data(), &size);
    }
    RegCloseKey(key);
    return data;
}
