// What the chooser knows of the games without loading their definitions.
#pragma once

#include "utility/str.h"

#include <vector>

// Each of the chooser's filters counts from 1, and lets every game through at this value.
constexpr int kAnyValue = 0;

constexpr int kOtherCategory = 11; // the last
constexpr int kLongestDuration = 4;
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
