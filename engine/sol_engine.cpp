#include "engine/sol_engine.h"

void CSolEngine::FreeState()
{
    m_pUndoLog.reset();
    m_pCards.clear();
    m_pPiles.clear();
    m_pPermissions.clear();
    m_pCounters.clear();
    m_pileCards.clear();
}

void CSolEngine::NoteOrderOf(WORD pile)
{
    SHORT position = 0;
    for (const WORD card : m_pileCards[pile]) {
        m_pCards[card].pile = pile;
        m_pCards[card].position = position++;
    }
    m_pPiles[pile].cardCount = position;
}

bool CSolEngine::IsTopCard(const SolCard& card) const
{
    return card.position + 1 == m_pPiles[card.pile].cardCount;
}

void CSolEngine::UpdateExposedFlags(bool log)
{
    for (WORD index = 0; index < m_pCards.size(); ++index) {
        SolCard& card = m_pCards[index];
        if (m_pPiles[card.pile].noAutoExpose || (card.exposed != 0) == IsTopCard(card))
            continue;
        card.exposed = IsTopCard(card);
        if (log)
            m_pUndoLog->Append({.kind = UNDO_EXPOSED, .index = index});
    }
}
