// The words and punctuation of the language in which rules are written.
#pragma once

#include "tools/common/source_error.h"

#include <vector>

namespace gamedb {

struct Token {
    std::string text;
    SourceLocation where;
    bool startsLine = false; // in the very first column

    bool IsNumber() const;
    bool IsName() const;
};

class TokenStream {
public:
    // A '#' starts a comment, which ends with its line.
    TokenStream(std::string_view text, SourceLocation start);

    bool AtEnd() const { return m_next == m_tokens.size(); }
    const Token& Peek() const;
    const Token& Take();
    const Token& TakeName();
    bool TakeIf(std::string_view text);
    void Expect(std::string_view text);

private:
    std::vector<Token> m_tokens;
    std::size_t m_next = 0;
    SourceLocation m_end;
};

} // namespace gamedb
