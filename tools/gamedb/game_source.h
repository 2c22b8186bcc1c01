// A game as its source file tells it. The file's form is described in docs/games.md.
#pragma once

#include "engine/record_format.h"
#include "tools/gamedb/rule_book.h"

#include <optional>

namespace gamedb {

constexpr int kDeckSize = kSuitCount * kRankCount;

// How a pile's deal spells its cards.
constexpr char kFaceDown = 'd';
constexpr char kFaceUp = 'u';

enum class Role { Stock, Waste, Reserve, Tableau, Foundation };

struct PileSource {
    Role role = Role::Tableau;
    int x = 0;
    int y = 0; // from the bottom edge if negative
    bool fanned = false;
    int fanLimit = 0;
    std::string deal; // from the bottom card up
    Rule pickUp;
    std::optional<Rule> drop; // may use the base rank as its parameter
};

struct StockSource {
    Role dealsTo = Role::Waste;
    int cardsPerTap = 1; // for each pile that it deals to
    bool fromTop = false;
    std::optional<int> redeals = 0; // unlimited if empty
};

struct GameSource {
    SourceLocation where;
    std::string name;
    int id = 0;
    std::vector<int> categories; // the main one first
    int skill = 0;
    int timeClass = 0;
    bool largeCards = false;
    std::string rulesText;

    int decks = 1;
    std::vector<PileSource> piles; // in the order of their roles
    std::optional<StockSource> stock;
    std::optional<int> baseRank; // if empty, that of the card dealt to the first foundation
    bool spacesRefill = false;
};

GameSource ReadGame(std::string_view text, std::string_view file, const RuleBook& rules);

} // namespace gamedb
