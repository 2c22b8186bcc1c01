// The rows or the columns along which the arrow keys move the cursor.
#pragma once

#include "platform/types.h"

#include <optional>
#include <span>
#include <vector>

// A card or a whole pile that the cursor may visit.
struct GridElement {
    WORD id;
    RECT rect;
};

class KeyboardGrid {
public:
    using Line = std::vector<WORD>;

    struct Position {
        int line;
        int entry;
    };

    // A line is a band as deep as its foremost element. Of the elements that lie one behind the
    // other in a band it lists the foremost, so an element may be in the columns and not in the
    // rows, or the other way round.
    static KeyboardGrid Rows(std::span<const GridElement> elements);
    static KeyboardGrid Columns(std::span<const GridElement> elements);

    const std::vector<Line>& Lines() const { return m_lines; }
    std::optional<Position> Find(WORD id) const;

    // The end of a line leads on to the next line, and the last line to the first.
    std::optional<WORD> Before(WORD id) const;
    std::optional<WORD> After(WORD id) const;

private:
    std::vector<Line> m_lines;
};
