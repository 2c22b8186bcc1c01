/*
 * Tests the path from rule and game texts to a catalogue, mostly by the faults that it reports.
 * The rule tests assemble a rule called main out of a short text. The game tests take one valid
 * sample, change a single spot in it and expect a SourceError whose message starts with the file,
 * the line and the reason.
 */
#include "tools/gamedb/assembler.h"
#include "tools/gamedb/catalogue.h"
#include "tools/gamedb/derivation.h"

#include <gmock/gmock.h>

namespace gamedb {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

constexpr std::string_view kRules = R"(never: PUSH 1
always: PUSH 0
one_card: always
leaves_a_card: always
is_empty: SUIT
has_cards: RANK
only(rank): RANK PUSH rank SUB
)";

// The expected messages below count lines in this text, so a line added or moved here shifts their
// numbers.
constexpr std::string_view kGame = R"toml(name = "Sample"
id = 5
category = "Fan"
skill = 0
time = 0
decks = 1
cards = "large"
rules = "Play."
[stock]
x = 10
y = 14
deals = 1
redeals = 0
[waste]
x = 30
y = 14
[tableau]
x = [10, 30]
y = 42
deal = [1, "uu"]
pick_up = "always"
drop = "only(13)"
[foundations]
x = [90, 110, 130, 150]
y = 14
base = "ace"
drop = "only(base)"
)toml";

// Replaces the first occurrence only: "always" hits pick_up in the sample. If the text lacks
// `from`, replace throws std::out_of_range, so an outdated case does not pass unnoticed.
std::string Edited(std::string_view text, std::string_view from, std::string_view to)
{
    return std::string(text).replace(text.find(from), from.size(), to);
}

// Goes through reading, deriving and adding, so a fault from whichever stage reaches the caller in
// the same way.
void AddGame(Catalogue& catalogue, std::string_view text)
{
    const RuleBook rules(kRules, "rules.asm");
    const GameSource game = ReadGame(text, "game.toml", rules);
    catalogue.Add(DeriveRecord(game, rules), game.where);
}

Bytes AssembleMain(std::string_view rules)
{
    return Assemble(RuleBook(rules, "rules.asm").Named("main").body);
}

// Compares only the start of the message, so a case may leave out its tail, such as the parser's
// own wording.
auto FailsWith(const char* message)
{
    return ThrowsMessage<SourceError>(StartsWith(message));
}

TEST(RuleBook, WritesOutNestedRulesWithEachOnesOwnArguments)
{
    // Both helper rules call their parameters a and b. turned(0, 255) becomes minus(255, 0), so
    // 255 must be pushed first; mixing up the two sets of arguments would give 0 first. The
    // comment and the blank line must leave no trace.
    EXPECT_THAT(AssembleMain("minus(a, b): PUSH a PUSH b SUB # not PUSH b PUSH a\n"
                             "turned(a, b): minus(b, a)\n"
                             "guarded(code):\n"
                             "    IF code\n"
                             "\n"
                             "    END_IF\n"
                             "main: guarded(turned(0, 255))"),
                ElementsAre(OP_IF, OP_PUSH, 255, 1, OP_PUSH, 0, 1, OP_SUB, OP_END_IF));
}

TEST(RuleBook, NamesTheLineAndReasonOfAFault)
{
    // Each pair is a rule text and the start of its message. An indented line continues a rule,
    // while one at the margin must begin a new one, which is why SWAP is refused there. An
    // unclosed IF is reported at its own line, not at the end of the text. A rule cannot use
    // itself, so main is unknown within main.
    const std::pair<const char*, const char*> cases[] = {
        {"main:\n DUP\n DUPE", "rules.asm:3: 'DUPE' is neither an instruction nor a rule"},
        {"main: DUP main", "rules.asm:1: 'main' is neither an instruction nor a rule"},
        {"main: DUP\n# again\nmain: DUP", "rules.asm:3: 'main' is defined twice"},
        {"main: DUP\nSWAP", "rules.asm:2: expected a name, not 'SWAP'"},
        {"main DUP", "rules.asm:1: expected ':', not 'DUP'"},
        {"f(a): a\nmain: f(1, 2)", "rules.asm:2: 'f' takes 1 argument, not 2"},
        {"f(a): a\nmain: f(1\n", "rules.asm:2: the rule ends too early"},
        {"main:\n PUSH 256", "rules.asm:2: PUSH needs a number from 0 to 255"},
        {"main: PUSH", "rules.asm:1: PUSH needs a number from 0 to 255"},
        {"main: DUP 3", "rules.asm:1: '3' is not an instruction"},
        {"main:\n IF\n DUP", "rules.asm:2: IF is never closed"},
        {"main: LOOP IF\n END_LOOP END_IF", "rules.asm:2: END_LOOP without LOOP"},
        {"main: ELSE", "rules.asm:1: ELSE without IF"},
        {"main: IF BREAK END_IF", "rules.asm:1: BREAK without LOOP"},
        {"\nmain(a): a", "rules.asm:2: 'main' takes 1 argument, not 0"},
        {"other: DUP", "rules.asm:1: the rule 'main' is missing"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { AssembleMain(fault.first); }, FailsWith(fault.second));
}

TEST(GameFile, NamesTheLineAndReasonOfAFault)
{
    const struct {
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {"id = 5", "id = = 5", "game.toml:2: Error while parsing"},
        {"id = 5", "", "game.toml:1: the game lacks 'id'"},
        {"Sample", "A name of thirty-two characters.", "game.toml:1: 'name' must have 1 to 31"},
        {"Sample", "A \\\"name\\\"", "game.toml:1: 'name' must be ASCII, without double quotes"},
        {"skill = 0", "skill = 3", "game.toml:4: 'skill' must be a number from 0 to 2"},
        {"large", "huge", "game.toml:7: 'cards' must be one of 'small', 'large'"},
        {"Play.", "Play\\u0000.", "game.toml:8: 'rules' must be ASCII"},
        {"redeals", "redeal", "game.toml:13: 'stock' has no use for 'redeal'"},
        {"deals = 1\nredeals = 0", "deals = 'reserves'",
         "game.toml:12: 'deals' names piles that the game lacks"},
        {"deals = 1\nredeals = 0", "deals = 'tableau'",
         "game.toml:13: 'waste' needs a stock that deals to it"},
        {"[10, 30]", "[]", "game.toml:18: 'x' must not be empty"},
        {"[10, 30]", "[10, 30, 50]",
         "game.toml:20: 'deal' must have one value, or one for each of 3"},
        {"uu", "ud", "game.toml:20: 'deal' must be spelt with 'd' and 'u', and end with 'u'"},
        {"[1, ", "[49, ", "game.toml:6: 'decks' gives 52 cards, but the deal takes 52 and a stock"},
        {"pick_up = \"always\"", "", "game.toml:17: 'tableau' lacks 'pick_up'"},
        {"always", "only(base)", "game.toml:21: 'base' is neither an instruction nor a rule"},
        {"only(13)", "only", "game.toml:22: 'only' takes 1 argument, not 0"},
        {"decks = 1", "decks = 2", "game.toml:23: 'foundations' has 4 places instead of 8"},
    };
    for (const auto& fault : cases) {
        // Made anew for each case, so that no case can clash with the name or id of another.
        Catalogue catalogue;
        EXPECT_THAT([&] { AddGame(catalogue, Edited(kGame, fault.from, fault.to)); },
                    FailsWith(fault.message));
    }
}

TEST(Catalogue, RefusesAGameWithTheNameOrIdOfAnother)
{
    Catalogue catalogue;
    AddGame(catalogue, kGame);
    // Each edit changes one of the two, so that only the other can clash.
    EXPECT_THAT([&] { AddGame(catalogue, Edited(kGame, "id = 5", "id = 6")); },
                FailsWith("game.toml:1: there is another game named 'Sample'"));
    EXPECT_THAT([&] { AddGame(catalogue, Edited(kGame, "Sample", "Other")); },
                FailsWith("game.toml:1: 'Other' has the id of 'Sample'"));
}

} // namespace
} // namespace gamedb
