// A fault in a source file, worded as a compiler would: "file:line: reason".
#pragma once

#include <stdexcept>
#include <string>

struct SourceLocation {
    std::string file;
    int line = 1;
};

class SourceError : public std::runtime_error {
public:
    SourceError(const SourceLocation& where, const std::string& reason)
        : std::runtime_error(where.file + ":" + std::to_string(where.line) + ": " + reason)
    {
    }
};

inline std::string Quoted(std::string_view text)
{
    return std::string("'").append(text).append("'");
}
