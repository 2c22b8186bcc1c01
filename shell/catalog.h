// What the chooser knows of the games without loading their definitions, and how it labels them.
#pragma once

#include "utility/str.h"

#include <array>
#include <vector>

// Each of the chooser's filters counts from 1, and lets every game through at this value.
constexpr int kAnyValue = 0;

constexpr std::array kCategoryLabels = {u"All",    u"Addition",  u"Canfield", u"Castle",
                                        u"Fan",    u"40Thieves", u"FreeCell", u"Klondike",
                                        u"Spider", u"Terrace",   u"Yukon",    u"Other"};
constexpr std::array kDurationLabels = {u"All", u"<3m", u"3-5m", u"5-10m", u">10m"};

constexpr int kOtherCategory = kCategoryLabels.size() - 1;
constexpr int kLongestDuration = kDurationLabels.size() - 1;
constexpr int kHighestSkill = 3;
constexpr int kLastLetter = 26;

struct CatalogEntry {
    CStr name;
    WORD gameId = 0;
    int category = 0;
    std::vector<int> extraCategories;
    int skill = 0;
    int duration = 0;

    bool BelongsTo(int someCategory) const;
    bool StartsWith(int letter) const;
};

// In the order of the database's records.
using Catalog = std::vector<CatalogEntry>;

int CatalogSize();
Catalog LoadCatalog();
