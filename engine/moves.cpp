// The user's moves, and the automatic ones that follow them.
#include "engine/sol_engine.h"

bool CSolEngine::TapPile(WORD pile, const ActionObserver& observer)
{
    bool moveStarted = false;
    return CanTapPile(pile) && FireEvent(TapEvent(pile), moveStarted, observer) == Firing::Acted;
}

bool CSolEngine::MoveRun(WORD card, WORD pile, const ActionObserver& observer)
{
    if (!CanPickUp(card) || !CanDropOn(card, pile))
        return false;

    // A copy, so that the log entry and the action below both use the place the card had before
    // the move.
    const SolCard lowest = m_pCards[card];
    bool moveStarted = false;
    // Logged before the cards move, because the entry needs the target's card count without them.
    Log({.kind = UNDO_MOVE,
         .index = lowest.pile,
         .a = lowest.position,
         .b = static_cast<SHORT>(pile),
         .c = m_pPiles[pile].cardCount},
        moveStarted);
    // The run reaches from the card to the top of its pile: position 3 in a pile of 7 gives 4
    // cards. Both offsets stay 0, so the run goes from top to top.
    SolAction move{
        .kind = ACTION_MOVE_CARDS,
        .rangeMode = RANGE_FROM_TOP,
        .pile = lowest.pile,
        .count = static_cast<WORD>(m_pPiles[lowest.pile].cardCount - lowest.position),
        .pile2 = pile,
        .destMode = DEST_FROM_TOP,
    };
    ExecuteAction(move, nullptr);
    FireEvent(m_def.pileDefs[pile].afterDropEvent, moveStarted, observer);
    return true;
}

bool CSolEngine::RunAutoMoves(const ActionObserver& observer)
{
    bool moveStarted = true;
    const bool acted = ScanEvents(
        EventPhase::Play, [&](WORD event) { return FireEvent(event, moveStarted, observer); });
    UpdateExposedFlags(true);
    return acted;
}
