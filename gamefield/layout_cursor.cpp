// The keyboard cursor, and where the arrow keys take it.
#include "gamefield/layout_map.h"
#include "platform/gdi_guards.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace {

constexpr int kCursorWidth = 2;
constexpr COLORREF kCursorColor = RGB(0, 0, 255);
constexpr int kBack = -1;
constexpr int kForth = 1;

} // namespace

// HasGrids also checks that the items still have the places the grids were built on, so m_nCursor
// is a valid index whenever it is used here. Otherwise the result is a nowhere place.
CardPlace CLayoutMap::GetCursor() const
{
    return HasGrids() ? m_pItems[m_nCursor].Place() : CardPlace{};
}

void CLayoutMap::DrawCursor(HDC dc)
{
    if (!HasGrids())
        return;
    // AddItem resets visRect to the whole card and BuildGrids computes it for selectable items
    // only, so the cursor's own is computed afresh.
    ComputeVisibleRect(m_nCursor);
    const auto [left, top, right, bottom] = m_pItems[m_nCursor].visRect;
    // Polyline does not close a figure by itself, hence the first corner again at the end.
    const std::array<POINT, 5> frame{
        {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}}};
    const ScopedPen pen(dc, kCursorWidth, kCursorColor);
    Polyline(dc, frame.data(), frame.size());
}

// Remembers the visible top left corner of the cursor's item. DistanceFromCursor measures from it
// even after the grids are cleared and built anew.
void CLayoutMap::NoteCursorPoint()
{
    if (!HasGrids())
        return;
    ComputeVisibleRect(m_nCursor);
    m_ptCursor = {m_pItems[m_nCursor].visRect.left, m_pItems[m_nCursor].visRect.top};
}

// Horizontal plus vertical distance between top left corners: from (10, 20) to a rectangle at (14,
// 17) it is 4 + 3 = 7.
int CLayoutMap::DistanceFromCursor(const RECT& rect) const
{
    return std::abs(rect.left - m_ptCursor.x) + std::abs(rect.top - m_ptCursor.y);
}

// The first of equally near ones.
WORD CLayoutMap::NearestElement(const KeyboardGrid::Line& elements) const
{
    // The list must not be empty, as ranges::min requires. An element is a key of m_ppBoxes in
    // pile-wise play and an index into m_pItems otherwise.
    return std::ranges::min(elements, {}, [&](WORD element) {
        return DistanceFromCursor(IsPileWise() ? m_ppBoxes.at(element).rect
                                               : m_pItems[element].visRect);
    });
}

void CLayoutMap::PlaceCursorInPile(WORD pile, CardPlace highlight)
{
    // With a card picked up, a pile offers just one place: the card itself in its own pile, the
    // top in another. If no item has that place, the cursor stays.
    if (!highlight.IsNowhere()) {
        const CardPlace target = pile == highlight.pile ? highlight : m_pMetrics->TopOf(pile);
        m_nCursor = FindItem(target).value_or(m_nCursor);
        return;
    }
    int nearest = std::numeric_limits<int>::max();
    for (WORD item = 0; item < m_pItems.size(); ++item) {
        // From minCard upwards a card counts even if it is not selectable itself, so its visible
        // part may not have been computed yet.
        if (m_pItems[item].pile != pile || m_pItems[item].card < m_ppBoxes.at(pile).minCard)
            continue;
        ComputeVisibleRect(item);
        if (const int distance = DistanceFromCursor(m_pItems[item].visRect); distance < nearest) {
            nearest = distance;
            m_nCursor = item;
        }
    }
}

// True means that there was an element to go to, not that the cursor is now on another item.
// MoveCursor compares the item for that.
bool CLayoutMap::MoveCursorTo(std::optional<WORD> element, CardPlace highlight)
{
    if (!element)
        return false;
    if (IsPileWise())
        PlaceCursorInPile(*element, highlight);
    else
        m_nCursor = *element;
    NoteCursorPoint();
    return true;
}

// This and the next three share one signature, so that an Arrow can hold any of them as its step.
bool CLayoutMap::PrevInRow(WORD element, CardPlace highlight)
{
    return MoveCursorTo(m_ppRows.Before(element), highlight);
}

bool CLayoutMap::NextInRow(WORD element, CardPlace highlight)
{
    return MoveCursorTo(m_ppRows.After(element), highlight);
}

bool CLayoutMap::PrevInColumn(WORD element, CardPlace highlight)
{
    return MoveCursorTo(m_ppColumns.Before(element), highlight);
}

bool CLayoutMap::NextInColumn(WORD element, CardPlace highlight)
{
    return MoveCursorTo(m_ppColumns.After(element), highlight);
}

// Left walks the rows, so the columns are the grid across. In a pile fanned to the left it leads
// to higher cards, in one fanned to the right to lower ones.
bool CLayoutMap::MoveCursorLeft(CardPlace highlight)
{
    return MoveCursor({&CLayoutMap::PrevInRow, m_ppColumns, kBack, FAN_LEFT, FAN_RIGHT}, highlight);
}

bool CLayoutMap::MoveCursorRight(CardPlace highlight)
{
    return MoveCursor({&CLayoutMap::NextInRow, m_ppColumns, kForth, FAN_RIGHT, FAN_LEFT},
                      highlight);
}

// Up and down walk the columns, with the rows as the grid across.
bool CLayoutMap::MoveCursorUp(CardPlace highlight)
{
    return MoveCursor({&CLayoutMap::PrevInColumn, m_ppRows, kBack, FAN_UP, FAN_DOWN}, highlight);
}

bool CLayoutMap::MoveCursorDown(CardPlace highlight)
{
    return MoveCursor({&CLayoutMap::NextInColumn, m_ppRows, kForth, FAN_DOWN, FAN_UP}, highlight);
}

bool CLayoutMap::MoveCursor(const Arrow& arrow, CardPlace highlight)
{
    if (!HasGrids())
        return false;
    const WORD before = m_nCursor;
    // Item by item, the cursor's index is itself the element to step from. Pile-wise, the cursor
    // first moves within a fanned pile and leaves it only when there is no further card to visit.
    if (!IsPileWise()) {
        if (!(this->*arrow.step)(before, highlight))
            StepFromEarlierEntry(arrow, before, highlight);
    } else if (m_pMetrics->piles[GetCursor().pile].fan <= FAN_DOWN) {
        if (!StepAlongFan(arrow, highlight))
            JumpToNextPile(arrow, highlight);
    }
    return m_nCursor != before;
}

// For an element that the arrow's grid leaves out, the nearest one before it in the other grid
// takes the step.
bool CLayoutMap::StepFromEarlierEntry(const Arrow& arrow, WORD element, CardPlace highlight)
{
    const std::optional<KeyboardGrid::Position> at = arrow.across.Find(element);
    if (!at)
        return false;
    // From entry 3 this tries 2, 1 and 0; an element that comes first in its line has no
    // substitute.
    for (int entry = at->entry - 1; entry >= 0; --entry) {
        if ((this->*arrow.step)(arrow.across.Lines()[at->line][entry], highlight))
            return true;
    }
    return false;
}

bool CLayoutMap::StepAlongFan(const Arrow& arrow, CardPlace highlight)
{
    const auto [pile, card] = GetCursor();
    const Fan fan = m_pMetrics->piles[pile].fan;
    // The picked-up card's pile has no other place to offer. In other piles only the top is then
    // selectable, and minCard keeps the cursor on it.
    if ((fan != arrow.along && fan != arrow.against) || pile == highlight.pile)
        return false;

    // In a pile fanned downwards, the down key leads from card 4 to 5 and the up key from 4 to 3.
    const int next = card + (fan == arrow.along ? kForth : kBack);
    const std::optional<WORD> item = FindItem({pile, static_cast<WORD>(next)});
    // The limit is compared with the uncast number: a step back from card 0 gives -1, which the
    // cast would turn into kPileBase.
    if (!item || next < m_ppBoxes.at(pile).minCard)
        return false;
    m_nCursor = *item;
    NoteCursorPoint();
    return true;
}

void CLayoutMap::JumpToNextPile(const Arrow& arrow, CardPlace highlight)
{
    const WORD pile = GetCursor().pile;
    // Each successful step overwrites m_ptCursor, so the starting point is saved for the search
    // below.
    const POINT origin = m_ptCursor;
    if ((this->*arrow.step)(pile, highlight) || !StepFromEarlierEntry(arrow, pile, highlight) ||
        GetCursor().pile == pile)
        return;

    // Another pile took the step, so the cursor has yet to come level with where it was.
    const int line = arrow.across.Find(pile)->line + arrow.direction;
    // No wrapping here: from the last column, the right key leaves the cursor where the
    // substitute's step took it.
    if (line < 0 || line >= std::ssize(arrow.across.Lines()))
        return;
    // Nearness counts from where the key was pressed, not from where the substitute's step ended.
    m_ptCursor = origin;
    MoveCursorTo(NearestElement(arrow.across.Lines()[line]), highlight);
}
