// Play with the arrow keys and Enter. The cursor visits what can be picked up or tapped and, once
// a card is picked up, the places where it may go.
#include "gamefield/game_field.h"

bool CGameField::PlayKey(UINT virtualKey)
{
    switch (virtualKey) {
    case VK_LEFT:
        m_pLayoutMap->MoveCursorLeft(m_highlight);
        break;
    case VK_UP:
        m_pLayoutMap->MoveCursorUp(m_highlight);
        break;
    case VK_RIGHT:
        m_pLayoutMap->MoveCursorRight(m_highlight);
        break;
    case VK_DOWN:
        m_pLayoutMap->MoveCursorDown(m_highlight);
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

// The items stay as the grids marked them.
void CGameField::RedrawCursor()
{
    Render();
    m_bKeepItems = true;
    Redraw();
    m_bKeepItems = false;
}

void CGameField::PressEnter()
{
    m_selection = m_pLayoutMap->GetCursor();
    if (m_selection.IsNowhere())
        return;
    if (!m_highlight.IsNowhere())
        return ActWithHighlight(m_selection);

    if (CanPickUp(m_selection)) {
        BuildTargetGrids(m_selection);
        if (HasGrids())
            return PickUp(m_selection);
        BuildGrids();
    }
    TapPile(m_selection.pile);
}

void CGameField::BuildGrids()
{
    Render();
    m_pLayoutMap->BuildGrids(
        m_nPlayMode, [this](CardPlace place) { return IsSource(place); }, m_highlight);
}

void CGameField::BuildTargetGrids(CardPlace picked)
{
    m_pLayoutMap->BuildGrids(
        m_nPlayMode, [&](CardPlace place) { return IsTarget(place, picked); }, m_highlight);
}

// The rows and columns follow the piles to their new places, and the cursor keeps to its card.
void CGameField::FitGridsToWindow()
{
    Repaint();
    m_pLayoutMap->NoteCursorPoint();
    if (m_highlight.IsCard())
        BuildTargetGrids(m_highlight);
    else
        BuildGrids();
    m_bDirty = true;
}

bool CGameField::IsSource(CardPlace place) const
{
    return (m_metrics.TopOf(place.pile) == place && m_pEngine->CanTapPile(place.pile)) ||
           CanPickUp(place);
}

bool CGameField::IsTarget(CardPlace place, CardPlace picked) const
{
    return place == picked || (m_metrics.TopOf(place.pile) == place &&
                               m_pEngine->CanDropOn(m_metrics.CardAt(picked).cardId, place.pile));
}
