// Arranges what can be chosen at this point of a move in the keyboard's rows and columns.
#include "gamefield/layout_map.h"
#include "platform/geometry.h"

#include <algorithm>

void CLayoutMap::BuildGrids(PlayMode mode, const PlaceFilter& isSelectable, CardPlace highlight)
{
    // BuildPileBoxes skips piles that already have a box, and the layout below is appended to, so
    // both must start empty.
    ClearGrids();
    SetAllSelectable(isSelectable);
    // Needs the new selectable flags, since only selectable items cover others. Flags and visible
    // parts are brought up to date even outside keyboard play, where the grids stay empty.
    ComputeVisibleRects();
    if (!IsKeyboardMode(mode))
        return;

    const std::vector<GridElement> elements =
        mode == PlayMode::KeyboardPileWise ? BuildPileBoxes() : SelectableItems();
    m_ppRows = KeyboardGrid::Rows(elements);
    m_ppColumns = KeyboardGrid::Columns(elements);
    for (const LayoutItem& item : m_pItems)
        m_gridLayout.push_back(item.Place());
    if (!HasGrids())
        return;

    // An element may be in only one of the grids, so both are searched. One that is listed twice
    // does no harm to the minimum.
    KeyboardGrid::Line listed;
    for (const KeyboardGrid* grid : {&m_ppRows, &m_ppColumns}) {
        for (const KeyboardGrid::Line& line : grid->Lines())
            listed.insert(listed.end(), line.begin(), line.end());
    }
    // The old index may lie beyond the new items, and PlaceCursorInPile can leave the cursor as it
    // is, so it needs a valid value first.
    m_nCursor = 0;
    MoveCursorTo(NearestElement(listed), highlight);
}

// Emptying the boxes also ends IsPileWise. m_ptCursor survives, so that the next BuildGrids can
// find the nearest element.
void CLayoutMap::ClearGrids()
{
    m_ppRows = {};
    m_ppColumns = {};
    m_ppBoxes.clear();
    m_gridLayout.clear();
}

// Grids that were built on another layout are as good as none.
bool CLayoutMap::HasGrids() const
{
    // Only places are compared, not rectangles: items that were merely moved by a resize still
    // match.
    return !m_ppRows.Lines().empty() && !m_ppColumns.Lines().empty() &&
           std::ranges::equal(m_pItems, m_gridLayout, {}, &LayoutItem::Place);
}

void CLayoutMap::SetAllSelectable(const PlaceFilter& isSelectable)
{
    for (LayoutItem& item : m_pItems)
        item.selectable = isSelectable(item.Place());
}

std::vector<GridElement> CLayoutMap::SelectableItems() const
{
    std::vector<GridElement> elements;
    for (WORD item = 0; item < m_pItems.size(); ++item) {
        if (m_pItems[item].selectable)
            elements.push_back({item, m_pItems[item].visRect});
    }
    return elements;
}

std::vector<GridElement> CLayoutMap::BuildPileBoxes()
{
    std::vector<GridElement> elements;
    for (const LayoutItem& item : m_pItems) {
        // A pile gets its box at its first selectable item; one without any gets none and is no
        // element.
        if (item.selectable && !m_ppBoxes.contains(item.pile)) {
            const PileBox box = ComputePileBox(item.pile);
            m_ppBoxes[item.pile] = box;
            elements.push_back({item.pile, box.rect});
        }
    }
    std::ranges::sort(elements, {}, &GridElement::id);
    return elements;
}

PileBox CLayoutMap::ComputePileBox(WORD pile) const
{
    PileBox box{{}, kPileBase};
    for (const LayoutItem& item : m_pItems) {
        if (item.pile != pile)
            continue;
        // The box spans the whole pile, selectable or not. UnionRect ignores the empty rectangle
        // it starts from.
        UnionRect(&box.rect, &box.rect, &item.rect);
        // With cards 4, 5 and 6 selectable this ends at 4; with only the base selectable it stays
        // kPileBase.
        if (item.selectable)
            box.minCard = std::min(box.minCard, item.card);
    }
    return box;
}
