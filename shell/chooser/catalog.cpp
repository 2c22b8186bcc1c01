/*
 * Builds the chooser's catalogue from resource tables that run in parallel: the same index gives a
 * game's id, category, skill, duration and name. Further categories come from a separate table
 * keyed by game id and are added afterwards.
 */
#include "shell/chooser/catalog.h"

#include "engine/database.h"
#include "resources/resource.h"
#include "shell/texts.h"

#include <algorithm>
#include <cstring>

namespace {

// Filled by copying raw resource bytes, so the order and the width of the members are the stored
// format.
struct ExtraCategory {
    WORD gameId;
    WORD category;
};

// Copies the bytes into properly aligned elements. A remainder too short for an element is
// dropped: 5 bytes make two WORDs.
template <class Element>
std::vector<Element> LoadTable(UINT id, const WCHAR* type)
{
    const std::span<const BYTE> bytes = LoadResourceData(id, type);
    std::vector<Element> table(bytes.size() / sizeof(Element));
    if (!table.empty())
        std::memcpy(table.data(), bytes.data(), table.size() * sizeof(Element));
    return table;
}

// A stored 0 would clash with kAnyValue, so it becomes kOtherCategory; other numbers stay as they
// are.
int CategoryOf(WORD stored)
{
    return stored == 0 ? kOtherCategory : stored;
}

} // namespace

bool CatalogEntry::BelongsTo(int someCategory) const
{
    return someCategory == category ||
           std::ranges::find(extraCategories, someCategory) != extraCategories.end();
}

bool CatalogEntry::StartsWith(int letter) const
{
    const WCHAR first = name.GetString()[0];
    // Letter 3 gives C or c. A name that starts with a digit matches no letter.
    return first == u'A' + letter - 1 || first == u'a' + letter - 1;
}

int CatalogSize()
{
    return static_cast<int>(LoadResourceData(IDR_SOLID, u"SOLID").size() / sizeof(WORD));
}

Catalog LoadCatalog()
{
    const auto ids = LoadTable<WORD>(IDR_SOLID, u"SOLID");
    const auto categories = LoadTable<WORD>(IDR_SOLCAT, u"SOLCAT");
    const auto skills = LoadTable<BYTE>(IDR_SOLSKILL, u"SOLSKILL");
    const auto durations = LoadTable<BYTE>(IDR_SOLTIME, u"SOLTIME");

    Catalog catalog(ids.size());
    // The id table sets the number of games. A shorter category, skill or duration table makes
    // at() throw. Skill and duration are stored from 0 and shifted by 1, since 0 stands for any
    // value in the filters.
    for (int index = 0; index < std::ssize(catalog); ++index) {
        catalog[index] = {.name = LoadText(IDS_FIRST_GAME_NAME + index),
                          .gameId = ids[index],
                          .category = CategoryOf(categories.at(index)),
                          .skill = skills.at(index) + 1,
                          .duration = durations.at(index) + 1};
    }
    for (const auto [gameId, category] : LoadTable<ExtraCategory>(IDR_SOLACAT, u"SOLACAT")) {
        const auto entry = std::ranges::find(catalog, gameId, &CatalogEntry::gameId);
        // An extra category whose game id is not in the catalogue is ignored.
        if (entry != catalog.end())
            entry->extraCategories.push_back(CategoryOf(category));
    }
    return catalog;
}
