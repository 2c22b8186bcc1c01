/*
 * Turns the TOML text of one game into a GameSource and checks it on the way. ReadGame parses the
 * text and gives it to a GameReader, which fills m_game table by table. The order of the tables
 * matters: piles are appended as they are read, the waste depends on the stock, and the stock's
 * own cards can be counted only when the other piles have theirs. A bad value is reported by
 * calling Fail on it, and the code that follows relies on Fail not returning.
 */
#include "tools/gamedb/game_source.h"

#include "tools/common/toml_reader.h"

#include <algorithm>

namespace gamedb {
namespace {

constexpr int kMaxId = 0xFFFE; // among the favourite games, 0xFFFF stands for none
constexpr int kMaxSkill = 2;
constexpr int kMaxTimeClass = 3;
constexpr int kMaxDecks = 4; // a rule program's stack has room for no more cards
constexpr int kMaxCards = kMaxDecks * kDeckSize;
constexpr int kMaxRedeals = 99;

// In the order of the chooser, which counts them from 1.
const std::initializer_list<std::string_view> kCategories = {
    "Addition", "Canfield", "Castle",  "Fan",   "40Thieves", "FreeCell",
    "Klondike", "Spider",   "Terrace", "Yukon", "Other"};

// Passes newlines and the characters from space to '~'. A tab, a carriage return or any byte of a
// non-ASCII character fails; an empty text passes.
bool IsPlainText(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) { return c == '\n' || (c >= ' ' && c <= '~'); });
}

// The newline is refused separately here, because IsPlainText lets it through.
std::string ReadName(const TomlValue& value)
{
    std::string name = value.Text();
    if (name.empty() || name.size() > kMaxNameLength)
        value.Fail("must have 1 to " + std::to_string(kMaxNameLength) + " characters");
    // It is quoted in the resource script and names registry keys.
    if (!IsPlainText(name) || name.find_first_of("\"\\\n") != std::string::npos)
        value.Fail("must be ASCII, without double quotes or backslashes");
    return name;
}

std::string ReadRulesText(const TomlValue& value)
{
    std::string text = value.Text();
    if (!IsPlainText(text))
        value.Fail("must be ASCII");
    return text;
}

std::vector<int> ReadCategories(const TomlValue& value)
{
    std::vector<int> categories;
    // Choice gives an index from 0, so "Canfield", at index 1, becomes category 2. The order of
    // the file is kept, as the first category is the main one.
    for (const TomlValue& category : value.Elements())
        categories.push_back(category.Choice(kCategories) + 1);
    return categories;
}

// A number is short for that many face-up cards: 3 gives "uuu" and 0 gives an empty deal. A word
// is taken as it stands, so "ddu" is two face-down cards under a face-up one. An empty word fails,
// since it does not end with 'u'; a pile without cards is written as 0.
std::string ReadDeal(const TomlValue& value)
{
    if (value.IsNumber())
        return std::string(value.Number(0, kMaxCards), kFaceUp);
    std::string deal = value.Text();
    if (deal.find_first_not_of({kFaceDown, kFaceUp}) != std::string::npos ||
        !deal.ends_with(kFaceUp))
        value.Fail("must be spelt with 'd' and 'u', and end with 'u'");
    return deal;
}

std::optional<int> ReadRedeals(const TomlValue& value)
{
    if (value.IsNumber())
        return value.Number(0, kMaxRedeals);
    // Called for its check alone: a word other than "unlimited" is refused, and the empty result
    // then stands for no limit.
    value.Choice({"unlimited"});
    return std::nullopt;
}

std::optional<int> ReadBaseRank(const TomlValue& value)
{
    // Runs parallel to the words in the next line: "ace" picks 1, "king" picks kRankCount and
    // "dealt" the empty value. Change both lists together.
    constexpr std::optional<int> kRanks[] = {1, kRankCount, std::nullopt};
    return kRanks[value.Choice({"ace", "king", "dealt"})];
}

// A missing key counts as false.
bool ReadFlag(const TomlValue& table, std::string_view key)
{
    const std::optional<TomlValue> flag = table.Find(key);
    return flag && flag->Flag();
}

// A single value serves every pile.
TomlValue ForPile(const TomlValue& value, std::size_t pile, std::size_t pileCount)
{
    const std::vector<TomlValue> values = value.Elements();
    if (values.size() != 1 && values.size() != pileCount)
        value.Fail("must have one value, or one for each of " + std::to_string(pileCount) +
                   " piles");
    // With a single value the remainder is 0 for all piles; with 8 values for 8 piles, pile 5 gets
    // values[5].
    return values[pile % values.size()];
}

// A copy of `pile` at each x of each y, row by row, with its own deal and fan limit.
std::vector<PileSource> ReadPiles(const TomlValue& table, PileSource pile)
{
    std::vector<PileSource> piles;
    for (const TomlValue& y : table["y"].Elements()) {
        for (const TomlValue& x : table["x"].Elements()) {
            // The parameter is a copy that serves as a template: its place changes from round to
            // round, while role, rules and the rest stay.
            pile.x = x.Number(0, kLayoutGrid);
            pile.y = y.Number(-kLayoutGrid, kLayoutGrid);
            piles.push_back(pile);
        }
    }
    // A second pass, because ForPile must know how many piles there are. The index follows the
    // rows: with two values of y and five of x, pile 5 is the first of the second row.
    for (std::size_t i = 0; i < piles.size(); ++i) {
        // Without this key a pile keeps the deal of its template, which is how the waste gets its
        // cards.
        if (const auto deal = table.Find("deal"))
            piles[i].deal = ReadDeal(ForPile(*deal, i, piles.size()));
        if (const auto limit = table.Find("fan_limit"))
            piles[i].fanLimit = ForPile(*limit, i, piles.size()).Number(0, kLayoutGrid);
    }
    return piles;
}

// Good for one reading: Read can be called only on an rvalue and moves m_game out. The rule book
// is held by reference and must outlive the reader.
class GameReader {
public:
    GameReader(TomlValue file, const RuleBook& rules) : m_file(std::move(file)), m_rules(rules) {}

    GameSource Read() &&
    {
        m_file.AllowOnly({"name", "id", "category", "skill", "time", "decks", "cards", "rules",
                          "stock", "waste", "reserves", "tableau", "foundations"});
        // Comes first because the number of decks fixes how many foundations there must be and how
        // many cards the deal has to use.
        ReadHeader();
        if (const auto stock = m_file.Find("stock"))
            ReadStock(*stock);
        ReadWaste();
        if (const auto reserves = m_file.Find("reserves"))
            ReadReserves(*reserves);
        ReadTableau(m_file["tableau"]);
        ReadFoundations(m_file["foundations"]);
        // Must stay last: it counts the cards of all other piles, including the one that
        // ReadFoundations may deal.
        GiveTheRestToTheStock();
        return std::move(m_game);
    }

private:
    void ReadHeader()
    {
        // The entry with the name stands for the whole game; main hands its location to the
        // catalogue together with the record.
        m_game.where = m_file["name"].Where();
        m_game.name = ReadName(m_file["name"]);
        m_game.id = m_file["id"].Number(1, kMaxId);
        m_game.categories = ReadCategories(m_file["category"]);
        m_game.skill = m_file["skill"].Number(0, kMaxSkill);
        m_game.timeClass = m_file["time"].Number(0, kMaxTimeClass);
        m_game.decks = m_file["decks"].Number(1, kMaxDecks);
        m_game.largeCards = m_file["cards"].Choice({"small", "large"});
        m_game.rulesText = ReadRulesText(m_file["rules"]);
    }

    void ReadStock(const TomlValue& table)
    {
        StockSource& stock = m_game.stock.emplace();
        const TomlValue deals = table["deals"];
        // A number means that the stock deals so many cards a tap to the waste, which is the
        // default of dealsTo. A word names the piles to deal to instead; then cardsPerTap stays 1
        // and redeals stays 0, and a "redeals" key is refused.
        if (deals.IsNumber()) {
            table.AllowOnly({"x", "y", "deals", "from", "redeals"});
            stock.cardsPerTap = deals.Number(1, kDeckSize);
            stock.redeals = ReadRedeals(table["redeals"]);
        } else {
            table.AllowOnly({"x", "y", "deals", "from"});
            stock.dealsTo = deals.Choice({"reserves", "tableau"}) ? Role::Tableau : Role::Reserve;
            // The two words are also the names of the tables, so the same text finds out whether
            // the game has such piles.
            if (!m_file.Find(deals.Text()))
                deals.Fail("names piles that the game lacks");
        }
        if (const auto from = table.Find("from"))
            stock.fromTop = from->Choice({"bottom", "top"});
        // The first pile to be added, which GiveTheRestToTheStock relies on. Its deal stays empty
        // until then.
        Add(table, {.role = Role::Stock, .pickUp = m_rules.Named("never")}, 1);
    }

    void ReadWaste()
    {
        // A waste table is required if the stock deals to the waste, and refused otherwise.
        if (!HasWaste()) {
            if (const auto waste = m_file.Find("waste"))
                waste->Fail("needs a stock that deals to it");
            return;
        }
        const TomlValue table = m_file["waste"];
        table.AllowOnly({"x", "y"});
        // The game opens as if the stock had been tapped once: with three cards a tap, the waste
        // starts with "uuu". These cards count as dealt.
        const std::string deal(m_game.stock->cardsPerTap, kFaceUp);
        Add(table, {.role = Role::Waste, .deal = deal, .pickUp = m_rules.Named("always")}, 1);
    }

    void ReadReserves(const TomlValue& table)
    {
        table.AllowOnly({"x", "y", "deal", "fanned", "drop"});
        PileSource pile{.role = Role::Reserve,
                        .fanned = ReadFlag(table, "fanned"),
                        .pickUp = m_rules.Named("one_card")};
        if (const auto drop = table.Find("drop"))
            pile.drop = ReadDropRule(*drop);
        Add(table, pile);
    }

    void ReadTableau(const TomlValue& table)
    {
        table.AllowOnly({"x", "y", "deal", "fan_limit", "pick_up", "drop", "refills"});
        // Parsed without parameters, so "base" is unknown here unless the rule book defines it,
        // whereas a drop rule may use it.
        const TomlValue pickUp = table["pick_up"];
        Add(table, {.role = Role::Tableau,
                    .fanned = true,
                    .pickUp = m_rules.Parse(pickUp.Text(), pickUp.Where(), {}),
                    .drop = ReadDropRule(table["drop"])});
        m_game.spacesRefill = ReadFlag(table, "refills");
        // Depends on ReadStock having run, as HasWaste looks at the stock.
        if (m_game.spacesRefill && !HasWaste())
            table["refills"].Fail("needs a waste");
    }

    void ReadFoundations(const TomlValue& table)
    {
        table.AllowOnly({"x", "y", "base", "drop"});
        // Taken before Add, so that it is the index of the first foundation.
        const std::size_t first = m_game.piles.size();
        Add(table,
            {.role = Role::Foundation,
             .pickUp = m_rules.Named("leaves_a_card"),
             .drop = ReadDropRule(table["drop"])},
            kSuitCount * m_game.decks);
        m_game.baseRank = ReadBaseRank(table["base"]);
        // The base rank comes from a card of the deal, so the first foundation gets one card, face
        // up.
        if (!m_game.baseRank)
            m_game.piles[first].deal = kFaceUp;
    }

    // If a deck of 52 cards has 28 in the tableau and 1 on the waste, the stock gets the other 23,
    // face down.
    void GiveTheRestToTheStock()
    {
        const std::size_t cards = m_game.decks * kDeckSize;
        std::size_t dealt = 0;
        for (const PileSource& pile : m_game.piles)
            dealt += pile.deal.size();

        // A stock must have at least one card left for it; without a stock the deal has to use up
        // the cards exactly. The stock's own pile adds nothing to the sum, as its deal is still
        // empty.
        if (m_game.stock ? dealt >= cards : dealt != cards) {
            m_file["decks"].Fail("gives " + std::to_string(cards) + " cards, but the deal takes " +
                                 std::to_string(dealt) + (m_game.stock ? " and a stock" : ""));
        }
        if (m_game.stock)
            m_game.piles.front().deal.assign(cards - dealt, kFaceDown);
    }

    // Without a count the table may have any number of places. Appending keeps m_game.piles in the
    // order of the roles.
    void Add(const TomlValue& table, const PileSource& pile, std::optional<int> count = {})
    {
        const std::vector<PileSource> piles = ReadPiles(table, pile);
        if (count && std::ssize(piles) != *count) {
            table.Fail("has " + std::to_string(piles.size()) + " places instead of " +
                       std::to_string(*count));
        }
        m_game.piles.insert(m_game.piles.end(), piles.begin(), piles.end());
    }

    Rule ReadDropRule(const TomlValue& value) const
    {
        // The word "base" stays in the body as a parameter, to be filled in through Rule::Apply
        // once the rank is known.
        return m_rules.Parse(value.Text(), value.Where(), {"base"});
    }

    bool HasWaste() const { return m_game.stock && m_game.stock->dealsTo == Role::Waste; }

    TomlValue m_file;
    const RuleBook& m_rules;
    GameSource m_game;
};

} // namespace

GameSource ReadGame(std::string_view text, std::string_view file, const RuleBook& rules)
{
    // Kept in a local variable, so that the parsed document outlives the reader and the values
    // taken from it.
    const toml::table document = ParseToml(text, file);
    return GameReader(TomlValue(document, "the game"), rules).Read();
}

} // namespace gamedb
