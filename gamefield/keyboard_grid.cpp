/*
 * Orders rectangles into lines of ids, so that a cursor can step from one to the next. Rows makes
 * the lines from top to bottom, Columns gets its own by running Rows on transposed rectangles, and
 * Before and After look up an id and wrap round at the ends.
 */
#include "gamefield/keyboard_grid.h"

#include <algorithm>
#include <map>

namespace {

const GridElement* HighestFrom(std::span<const GridElement> elements, int top)
{
    const GridElement* highest = nullptr;
    for (const GridElement& element : elements) {
        if (element.rect.top >= top && (!highest || element.rect.top < highest->rect.top))
            highest = &element;
    }
    return highest;
}

KeyboardGrid::Line RowOf(std::span<const GridElement> elements, const RECT& head)
{
    std::map<LONG, GridElement> byLeft;
    for (const GridElement& element : elements) {
        // An element joins the row if its top lies within the head's height: a head from 10 to 50
        // takes tops from 10 to 50, both included.
        if (element.rect.top < head.top || element.rect.top > head.bottom)
            continue;
        // Of elements with the same left edge the highest stays, and the map sorts the row from
        // left to right.
        GridElement& listed = byLeft.try_emplace(element.rect.left, element).first->second;
        if (element.rect.top < listed.rect.top)
            listed = element;
    }
    KeyboardGrid::Line row;
    for (const auto& [left, element] : byLeft)
        row.push_back(element.id);
    return row;
}

} // namespace

KeyboardGrid KeyboardGrid::Rows(std::span<const GridElement> elements)
{
    KeyboardGrid grid;
    // The next search starts below the head's bottom, so no element enters two rows. Elements with
    // a negative top are left out.
    for (const GridElement* head = HighestFrom(elements, 0); head;
         head = HighestFrom(elements, head->rect.bottom + 1))
        grid.m_lines.push_back(RowOf(elements, head->rect));
    return grid;
}

KeyboardGrid KeyboardGrid::Columns(std::span<const GridElement> elements)
{
    std::vector<GridElement> transposed;
    for (const auto& [id, rect] : elements)
        transposed.push_back({id, {rect.top, rect.left, rect.bottom, rect.right}});
    return Rows(transposed);
}

std::optional<KeyboardGrid::Position> KeyboardGrid::Find(WORD id) const
{
    for (int line = 0; line < std::ssize(m_lines); ++line) {
        const auto entry = std::ranges::find(m_lines[line], id);
        if (entry != m_lines[line].end())
            return Position{line, static_cast<int>(entry - m_lines[line].begin())};
    }
    return std::nullopt;
}

std::optional<WORD> KeyboardGrid::Before(WORD id) const
{
    const std::optional<Position> at = Find(id);
    if (!at)
        return std::nullopt;
    if (at->entry > 0)
        return m_lines[at->line][at->entry - 1];
    return m_lines[(at->line + m_lines.size() - 1) % m_lines.size()].back();
}

std::optional<WORD> KeyboardGrid::After(WORD id) const
{
    const std::optional<Position> at = Find(id);
    if (!at)
        return std::nullopt;
    if (at->entry + 1 < std::ssize(m_lines[at->line]))
        return m_lines[at->line][at->entry + 1];
    return m_lines[(at->line + 1) % m_lines.size()].front();
}
