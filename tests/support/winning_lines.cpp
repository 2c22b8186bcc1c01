/*
 * Reads the recorded games from a text file, one per row, and keeps them for the rest of the
 * process. A malformed move or an unreadable file throws.
 */
#include "tests/support/winning_lines.h"

#include <fstream>
#include <sstream>

namespace {

// Consumes the character only if it is the expected one, so a caller can try for an optional part.
bool Skip(std::istream& text, char expected)
{
    return text.peek() == expected && text.ignore();
}

LineMove ParseMove(const std::string& word)
{
    constexpr std::string_view kTap = "tap";
    std::istringstream text(word);
    LineMove move{.isTap = word.starts_with(kTap)};
    // In "3>9/12" no 'x' follows, so the count stays 1 and the '/' is left for the check below.
    if (move.isTap)
        text.ignore(kTap.size());
    else if (text >> move.from && Skip(text, '>') && text >> move.to && Skip(text, 'x'))
        text >> move.count;

    // Also catches a bad number further up: the stream has failed by then, and peek finds nothing.
    if (!Skip(text, '/') || !(text >> move.possibleMoves))
        throw std::runtime_error("not a move: " + word);
    return move;
}

WinningLine ParseLine(const std::string& row)
{
    std::istringstream text(row);
    WinningLine line;
    text >> line.game >> line.dealNumber;
    for (std::string word; text >> word;)
        line.moves.push_back(ParseMove(word));
    return line;
}

std::vector<WinningLine> ReadLines(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::vector<WinningLine> lines;
    for (std::string row; std::getline(file, row);)
        lines.push_back(ParseLine(row));
    return lines;
}

} // namespace

const std::vector<WinningLine>& WinningLines()
{
    // Read on the first call only.
    static const std::vector<WinningLine> lines = ReadLines(TEST_DATA_FOLDER "/lines.txt");
    return lines;
}
