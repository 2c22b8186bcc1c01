/*
 * Keeps the state of the game in play and converts it to and from the bytes of a save. Where a
 * card lies is held twice, in the card lists of the piles and in the card and pile records, and
 * the two must agree. After a list is rearranged, NoteOrderOf renews the records; after a restore,
 * the lists are rebuilt from the records.
 */
#include "engine/sol_engine.h"

#include "engine/saved_state.h"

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
    // A list of cards 7, 3 gives them positions 0 and 1, and the pile a count of 2.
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
        // Only a flag that really changes is logged, because undoing such an entry simply flips
        // the flag.
        if (m_pPiles[card.pile].noAutoExpose || (card.exposed != 0) == IsTopCard(card))
            continue;
        card.exposed = IsTopCard(card);
        if (log)
            m_pUndoLog->Append({.kind = UNDO_EXPOSED, .index = index});
    }
}

std::vector<BYTE> CSolEngine::Capture() const
{
    return EncodeSavedState({
        .gameId = m_def.gameId,
        .elapsed = m_app.m_nElapsed,
        .cards = m_pCards,
        .piles = m_pPiles,
        .permissions = m_pPermissions,
        .counters = m_pCounters,
        .finished = m_bFinished,
        .undoLog = m_pUndoLog->Entries(),
    });
}

bool CSolEngine::Restore(std::span<const BYTE> bytes)
{
    std::optional<SolSavedState> state = DecodeSavedState(bytes, m_def);
    if (!state)
        return false;

    m_app.m_nElapsed = state->elapsed;
    m_pCards = std::move(state->cards);
    m_pPiles = std::move(state->piles);
    m_pPermissions = std::move(state->permissions);
    m_pCounters = std::move(state->counters);
    m_bFinished = state->finished;

    m_pileCards.clear();
    for (const SolPile& pile : m_pPiles)
        m_pileCards.emplace_back(pile.cardCount);
    // Decoding made sure that each place has exactly one card, so this overwrites every
    // placeholder.
    for (WORD card = 0; card < m_pCards.size(); ++card)
        m_pileCards[m_pCards[card].pile][m_pCards[card].position] = card;

    m_pUndoLog = std::make_unique<SolUndoLog>(m_app);
    // Append, unlike Log, keeps each entry's firstOfMove as saved and scores nothing.
    for (const SolUndoEntry& entry : state->undoLog)
        m_pUndoLog->Append(entry);
    return true;
}
