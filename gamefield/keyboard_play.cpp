// Play with the arrow keys and Enter. The cursor visits what can be picked up or tapped and, once
// a card is picked up, the places where it may go.
#include "gamefield/game_field.h"

namespace {

CLayoutMap::PlaceFilter Sources(const CGameField& field)
{
    return [&field](CardPlace place) { return field.CanTapPile(place) || field.CanPickUp(place); };
}

// The selected card's own place is among them, so that it can be put down again.
CLayoutMap::PlaceFilter Targets(const CGameField& field)
{
    const CardPlace from{field.GetSelectedPile(), field.GetSelectedCard()};
    return
        [&field, from](CardPlace place) { return place == from || field.CanDropOn(from, place); };
}

} // namespace

bool CGameField::PlayKey(UINT virtualKey)
{
    switch (virtualKey) {
    case VK_LEFT:
        m_pLayoutMap->MoveCursorLeft(Highlight());
        break;
    case VK_UP:
        m_pLayoutMap->MoveCursorUp(Highlight());
        break;
    case VK_RIGHT:
        m_pLayoutMap->MoveCursorRight(Highlight());
        break;
    case VK_DOWN:
        m_pLayoutMap->MoveCursorDown(Highlight());
        break;
    case VK_RETURN:
        PressEnter();
        return true;
    default:
        return false;
    }
    RedrawCursor();
    return true;
}

// Only the cursor has moved, so the items stay as they are, once a pending resize has placed them.
void CGameField::RedrawCursor()
{
    Render();
    m_pLayoutMap->KeepItems(true);
    Redraw();
    m_pLayoutMap->KeepItems(false);
}

void CGameField::PressEnter()
{
    SetSelection(m_pLayoutMap->GetCursor());
    if (Selection().IsNowhere())
        return;
    if (!Highlight().IsNowhere())
        return ActWithHighlight();

    if (CanPickUp(Selection())) {
        BuildTargetGrids();
        if (HasGrids())
            return PickUpSelection();
        BuildGrids();
    }
    TapPile(m_nSelPile);
}

void CGameField::BuildGrids()
{
    Render();
    m_pLayoutMap->BuildGrids(m_nPlayMode, Sources(*this), Highlight());
}

void CGameField::BuildTargetGrids()
{
    m_pLayoutMap->BuildGrids(m_nPlayMode, Targets(*this), Highlight());
}

// The rows and columns follow the piles to their new places, and the cursor keeps to its card.
void CGameField::FitGridsToWindow()
{
    Repaint();
    m_pLayoutMap->NoteCursorPoint();
    if (Highlight().IsCard()) {
        SetSelection(Highlight());
        BuildTargetGrids();
    } else {
        BuildGrids();
    }
    m_bDirty = true;
}
