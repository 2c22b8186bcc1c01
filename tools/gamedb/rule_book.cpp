/*
 * Expands rules into flat lists of mnemonics, numbers and parameters. The constructor reads the
 * book definition by definition, and ReadTerm replaces each rule used in a body by that rule's own
 * body at once. A rule must therefore be defined before it is used, and cannot use itself. Parse
 * runs the same expansion on a text from a game file, while Named fetches a rule that the tool
 * itself asks for.
 */
#include "tools/gamedb/rule_book.h"

#include "tools/gamedb/assembler.h"

#include <algorithm>

namespace gamedb {
namespace {

bool IsAmong(const Token& word, const std::vector<std::string>& parameters)
{
    return std::ranges::find(parameters, word.text) != parameters.end();
}

// Reads "(item, item, ...)", if that comes next.
template <class ReadItem>
void ReadParenthesized(TokenStream& tokens, ReadItem readItem)
{
    if (!tokens.TakeIf("("))
        return;
    // At least one item must follow the parenthesis, so "()" is an error; a rule without
    // parameters is written without parentheses.
    do
        readItem();
    while (tokens.TakeIf(","));
    tokens.Expect(")");
}

void RequireArguments(const Token& name, std::size_t wanted, std::size_t given)
{
    if (given == wanted)
        return;
    const std::string arguments =
        std::to_string(wanted) + (wanted == 1 ? " argument" : " arguments");
    throw SourceError(name.where,
                      Quoted(name.text) + " takes " + arguments + ", not " + std::to_string(given));
}

} // namespace

bool Rule::UsesParameters() const
{
    return std::ranges::any_of(body, [&](const Token& word) { return IsAmong(word, parameters); });
}

// Puts the arguments in the place of the parameters: the body "a p b", with "1 2" for p, becomes
// "a 1 2 b". ReadTerm checks the number of arguments beforehand; for other callers, at() throws if
// one is missing.
Code Rule::Apply(const std::vector<Code>& arguments) const
{
    Code code;
    for (const Token& word : body) {
        const auto parameter = std::ranges::find(parameters, word.text);
        if (parameter == parameters.end())
            code.push_back(word);
        else
            std::ranges::copy(arguments.at(parameter - parameters.begin()), back_inserter(code));
    }
    return code;
}

RuleBook::RuleBook(std::string_view text, std::string file) : m_file(std::move(file))
{
    TokenStream tokens(text, {m_file});
    while (!tokens.AtEnd())
        ReadDefinition(tokens);
}

Rule RuleBook::Parse(std::string_view text, const SourceLocation& where,
                     std::vector<std::string> parameters) const
{
    Rule rule{where, std::move(parameters)};
    TokenStream tokens(text, where);
    // Reads at least one term, so an empty text is reported as ending too early instead of giving
    // an empty rule.
    do
        ReadTerm(tokens, rule.parameters, rule.body);
    while (!tokens.AtEnd());
    return rule;
}

Rule RuleBook::Named(std::string_view name, std::size_t parameterCount) const
{
    const auto found = m_rules.find(name);
    if (found == m_rules.end())
        throw SourceError({m_file}, "the rule " + Quoted(name) + " is missing");
    const Rule& rule = found->second;
    RequireArguments({found->first, rule.where}, rule.parameters.size(), parameterCount);
    return rule;
}

void RuleBook::ReadDefinition(TokenStream& tokens)
{
    // The reference stays valid while further tokens are taken, as the stream's list does not
    // change after its construction.
    const Token& name = tokens.TakeName();
    Rule rule{name.where};
    ReadParenthesized(tokens, [&] { rule.parameters.push_back(tokens.TakeName().text); });
    tokens.Expect(":");
    // A body ends at the next token in the first column, so its continuation lines must be
    // indented.
    while (!tokens.AtEnd() && !tokens.Peek().startsLine)
        ReadTerm(tokens, rule.parameters, rule.body);

    if (!m_rules.emplace(name.text, std::move(rule)).second)
        throw SourceError(name.where, Quoted(name.text) + " is defined twice");
}

void RuleBook::ReadTerm(TokenStream& tokens, const std::vector<std::string>& parameters,
                        Code& code) const
{
    const Token& word = tokens.Take();
    // Looked up before the rules, so a parameter or mnemonic hides a rule of the same name.
    if (word.IsNumber() || IsMnemonic(word.text) || IsAmong(word, parameters)) {
        code.push_back(word);
        return;
    }

    const auto found = m_rules.find(word.text);
    if (found == m_rules.end())
        throw SourceError(word.where, Quoted(word.text) + " is neither an instruction nor a rule");
    const Rule& rule = found->second;

    std::vector<Code> arguments;
    // An argument is one term, expanded with the caller's parameters, so that a rule can pass its
    // own parameters on to another.
    ReadParenthesized(tokens, [&] { ReadTerm(tokens, parameters, arguments.emplace_back()); });
    RequireArguments(word, rule.parameters.size(), arguments.size());
    std::ranges::copy(rule.Apply(arguments), back_inserter(code));
}

} // namespace gamedb
