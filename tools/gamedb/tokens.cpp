/*
 * Splits a text into tokens, all at once in the constructor, and lets a parser walk through them
 * with one token of lookahead. A run of letters, digits and underscores is one token; any other
 * character that is not a space is a token by itself. Afterwards only m_next moves.
 */
#include "tools/gamedb/tokens.h"

#include <algorithm>
#include <cctype>

namespace gamedb {
namespace {

bool IsWordCharacter(unsigned char character)
{
    return std::isalnum(character) || character == '_';
}

std::size_t TokenLength(std::string_view text)
{
    const auto wordLength = std::ranges::find_if_not(text, IsWordCharacter) - text.begin();
    // Punctuation has a word length of 0 but must still take one character, or the constructor's
    // loop would not advance: "build(down" gives 5, "(down" gives 1.
    return std::max<std::size_t>(wordLength, 1);
}

} // namespace

bool Token::IsNumber() const
{
    return std::ranges::all_of(text, [](unsigned char digit) { return std::isdigit(digit); });
}

bool Token::IsName() const
{
    return std::islower(static_cast<unsigned char>(text.front()));
}

TokenStream::TokenStream(std::string_view text, SourceLocation start) : m_end(start)
{
    SourceLocation where = std::move(start);
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '#') {
            // Stops at the newline, which the next round counts. If the comment ends the text,
            // npos ends the loop.
            at = text.find('\n', at);
        } else if (std::isspace(static_cast<unsigned char>(text[at]))) {
            where.line += text[at++] == '\n';
        } else {
            const std::size_t length = TokenLength(text.substr(at));
            const bool startsLine = at == 0 || text[at - 1] == '\n';
            m_tokens.push_back({std::string(text.substr(at, length)), where, startsLine});
            // Remembers the last token's place, where Peek reports a text that ends too early.
            m_end = where;
            at += length;
        }
    }
}

const Token& TokenStream::Peek() const
{
    if (AtEnd())
        throw SourceError(m_end, "the rule ends too early");
    return m_tokens[m_next];
}

const Token& TokenStream::Take()
{
    const Token& token = Peek();
    ++m_next;
    return token;
}

const Token& TokenStream::TakeName()
{
    if (!Peek().IsName())
        throw SourceError(Peek().where, "expected a name, not " + Quoted(Peek().text));
    return Take();
}

bool TokenStream::TakeIf(std::string_view text)
{
    if (AtEnd() || Peek().text != text)
        return false;
    ++m_next;
    return true;
}

void TokenStream::Expect(std::string_view text)
{
    // At the end of the text, Peek throws its own error before this one is built.
    if (!TakeIf(text))
        throw SourceError(Peek().where,
                          "expected " + Quoted(text) + ", not " + Quoted(Peek().text));
}

} // namespace gamedb
