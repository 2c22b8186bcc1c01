/*
 * Records the drawn items in drawing order and answers from that order what lies where. A later
 * item lies over an earlier one, so hit testing searches from the end, and an item's visible part
 * is its rectangle less what later selectable items cover.
 */
#include "gamefield/layout_map.h"

#include "platform/geometry.h"
#include "window/geometry.h"

#include <algorithm>

void CLayoutMap::ClearItems()
{
    if (!m_bKeepItems)
        m_pItems.clear();
}

void CLayoutMap::AddItem(POINT corner, CardPlace place, bool selectable)
{
    if (m_bKeepItems)
        return;
    const CeRect rect(corner, m_pMetrics->CardSize());
    m_pItems.push_back({rect, rect, place.pile, place.card, selectable});
}

std::optional<LayoutItem> CLayoutMap::HitTest(POINT point) const
{
    const auto isHit = [&](const LayoutItem& item) {
        const PileView& pile = m_pMetrics->piles[item.pile];
        // An empty pile of kind EMPTY_CLOSED is passed over, so an item beneath it can still be
        // hit.
        return PtInRect(&item.rect, point) &&
               (!pile.cards.empty() || pile.emptyKind != EMPTY_CLOSED);
    };
    const auto hit = std::find_if(m_pItems.rbegin(), m_pItems.rend(), isHit);
    return hit != m_pItems.rend() ? std::optional(*hit) : std::nullopt;
}

std::optional<WORD> CLayoutMap::FindItem(CardPlace place) const
{
    const auto item = std::ranges::find(m_pItems, place, &LayoutItem::Place);
    if (item == m_pItems.end())
        return std::nullopt;
    return static_cast<WORD>(item - m_pItems.begin());
}

POINT CLayoutMap::GetCardPosition(WORD pile, WORD index) const
{
    // For index 5 this is card 4. For index 0 the cast turns -1 into kPileBase, the pile's base;
    // if that was not drawn, the pile's first item serves instead.
    const CardPlace below{pile, static_cast<WORD>(index - 1)};
    auto item = std::ranges::find(m_pItems, below, &LayoutItem::Place);
    if (item == m_pItems.end())
        item = std::ranges::find(m_pItems, pile, &LayoutItem::pile);
    return item != m_pItems.end() ? POINT{item->rect.left, item->rect.top} : POINT{};
}

// An overlap that would not leave a rectangle, such as that of a corner, takes nothing away.
void CLayoutMap::ComputeVisibleRect(WORD item)
{
    RECT& visible = m_pItems[item].visRect;
    visible = m_pItems[item].rect;
    for (const LayoutItem& later : std::span(m_pItems).subspan(item + 1)) {
        RECT inside = later.rect;
        // Shrinking by a pixel on each side lets a neighbour overlap by its border alone without
        // cutting anything off.
        InflateRect(&inside, -1, -1);
        if (later.selectable && IntersectRect(&inside, &inside, &visible))
            SubtractRect(&visible, &visible, &later.rect);
    }
}

void CLayoutMap::ComputeVisibleRects()
{
    for (WORD item = 0; item < m_pItems.size(); ++item) {
        if (m_pItems[item].selectable)
            ComputeVisibleRect(item);
    }
}
