// The named rules that games share. A rule may take parameters and use the rules before it.
#pragma once

#include "tools/gamedb/tokens.h"

#include <map>

namespace gamedb {

using Code = std::vector<Token>;

// Its body is written out: it holds nothing but mnemonics, numbers and the parameters.
struct Rule {
    SourceLocation where;
    std::vector<std::string> parameters;
    Code body;

    bool UsesParameters() const;
    Code Apply(const std::vector<Code>& arguments) const;
};

class RuleBook {
public:
    RuleBook(std::string_view text, std::string file);

    // Reads a text such as "build(down, same_color, only(king))", found at `where`.
    Rule Parse(std::string_view text, const SourceLocation& where,
               std::vector<std::string> parameters) const;

    // A rule that the book must have, as every game may need it.
    Rule Named(std::string_view name, std::size_t parameterCount = 0) const;

private:
    void ReadDefinition(TokenStream& tokens);
    void ReadTerm(TokenStream& tokens, const std::vector<std::string>& parameters,
                  Code& code) const;

    std::string m_file;
    std::map<std::string, Rule, std::less<>> m_rules;
};

} // namespace gamedb
