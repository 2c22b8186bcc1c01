// Logs what a move changes, and takes it back by executing the inverse actions.
#include "engine/sol_engine.h"

#include <algorithm>
#include <utility>

namespace {

// For a move, a and b are the source and target piles; for an action, a is its index in the
// definition.
bool Rewards(const SolScoringRule& rule, const SolUndoEntry& entry)
{
    if (rule.kind == SCORING_MOVE)
        return entry.kind == UNDO_MOVE && rule.a == entry.index && rule.b == entry.b;
    return entry.kind == UNDO_ACTION && rule.a == entry.index;
}

// These attributes are undone with the value that the action reported. The others are on or off
// and are undone by negation.
bool ReportsItsUndoValue(Attribute attribute)
{
    return attribute == ATTR_DROP_PROGRAM || attribute == ATTR_PICKUP_PROGRAM ||
           attribute == ATTR_BASE || attribute == ATTR_SHUFFLE;
}

// Everything above the destination's old height goes back on top of the source.
SolAction InverseOfUserMove(const SolUndoEntry& entry)
{
    // If the target held 4 cards before 3 arrived, the offset of 4 picks out positions 4 to 6.
    return {
        .kind = ACTION_MOVE_CARDS,
        .rangeMode = RANGE_FROM_BOTTOM,
        .pile = static_cast<WORD>(entry.b),
        .offset = LOWORD(entry.c),
        .pile2 = entry.index,
        .destMode = DEST_FROM_TOP,
    };
}

} // namespace

void CSolEngine::Log(SolUndoEntry entry, bool& moveStarted)
{
    // The exchange gives the old value, so only the entry that finds moveStarted false is marked.
    // UndoMove stops at that mark.
    entry.firstOfMove = !std::exchange(moveStarted, true);
    m_pUndoLog->Append(entry);
    ApplyScoring(entry);
}

void CSolEngine::ApplyScoring(const SolUndoEntry& entry)
{
    for (const SolScoringRule& rule : m_def.scoringRules) {
        if (Rewards(rule, entry))
            m_nScore += rule.points;
    }
}

bool CSolEngine::UndoMove()
{
    if (!m_pUndoLog || m_pUndoLog->Count() == 0)
        return false;
    SolAction inverse{};
    bool moveIsUndone = false;
    while (!moveIsUndone && m_pUndoLog->Count() > 0)
        moveIsUndone = UndoStep(inverse);
    return true;
}

// Entries must be undone newest first, since an inverse is worked out from the piles as the change
// left them.
bool CSolEngine::UndoStep(SolAction& inverse)
{
    const std::size_t last = m_pUndoLog->Count() - 1;
    const SolUndoEntry entry = m_pUndoLog->GetAt(last).value();
    inverse = Revert(entry);
    m_pUndoLog->RemoveAt(last);
    m_nScore += m_def.undoScore;
    return entry.firstOfMove;
}

SolAction CSolEngine::Revert(const SolUndoEntry& entry)
{
    SolAction inverse{.kind = ACTION_NONE};
    switch (entry.kind) {
    case UNDO_MOVE:
        inverse = InverseOfUserMove(entry);
        ExecuteAction(inverse, nullptr);
        break;
    case UNDO_ACTION:
        inverse = RevertAction(m_def.actions[entry.index], entry.a);
        break;
    case UNDO_EXPOSED:
        // Flags and counters are put back directly, so the caller gets an inverse of kind
        // ACTION_NONE.
        m_pCards[entry.index].exposed = !m_pCards[entry.index].exposed;
        break;
    case UNDO_COUNTER:
        ++m_pCounters[entry.index].value;
        break;
    }
    return inverse;
}

// Starts from a copy of the action and changes only what has to differ. Negating a flag or
// swapping allow and deny is right only for an action that did change something.
SolAction CSolEngine::RevertAction(const SolAction& action, WORD reported)
{
    SolAction inverse = action;
    switch (action.kind) {
    case ACTION_MOVE_CARDS:
        inverse = InverseOfMove(action, reported);
        break;
    case ACTION_SET_PILE:
        inverse.value = ReportsItsUndoValue(action.attribute) ? reported : !action.value;
        break;
    case ACTION_SET_CARDS:
        inverse.value = !action.value;
        break;
    case ACTION_DENY_MOVE:
        inverse.kind = ACTION_ALLOW_MOVE;
        break;
    case ACTION_ALLOW_MOVE:
        inverse.kind = ACTION_DENY_MOVE;
        break;
    case ACTION_RESET_COUNTER:
        // The cast brings back a negative counter: -1 is reported as 65535. Returning here
        // matters, because the copy is still a reset and must not be executed.
        m_pCounters[action.pile].value = static_cast<SHORT>(reported);
        return inverse;
    default: // a game once won stays won
        return inverse;
    }
    ExecuteAction(inverse, nullptr);
    return inverse;
}

// Must run while the moved cards still lie in the target, because it reads the present pile
// heights.
SolAction CSolEngine::InverseOfMove(const SolAction& move, WORD reported) const
{
    const bool fromBottom = move.rangeMode == RANGE_FROM_BOTTOM;
    // For a range from the bottom, the report is the source's old height: 10 cards with offset 2
    // and count 3 means that 5 moved. Otherwise it is the number moved.
    const int moved = fromBottom ? reported - move.count - move.offset : reported;
    const int otherCardsInTarget = m_pPiles[move.pile2].cardCount - moved;

    int offset = move.destOffset;
    // In the remaining modes the cards kept the position they had in the source. Three cards taken
    // from 10 with 2 above them leave 7, so they began at 7 - 2 = 5.
    if (move.destMode != DEST_FROM_TOP && move.destMode != DEST_ABSOLUTE) {
        const int leftInSource =
            move.pile == move.pile2 ? otherCardsInTarget : m_pPiles[move.pile].cardCount;
        const bool fromTop = move.rangeMode == RANGE_FROM_TOP;
        offset = fromTop ? std::max(leftInSource - move.offset, 0) : move.offset;
    }
    return {
        .kind = ACTION_MOVE_CARDS,
        .rangeMode = move.destMode == DEST_FROM_TOP ? RANGE_FROM_TOP : RANGE_ABSOLUTE,
        .pile = move.pile2,
        .offset = static_cast<WORD>(std::min(offset, otherCardsInTarget)),
        .count = static_cast<WORD>(moved),
        .pile2 = move.pile,
        .destMode = move.rangeMode == RANGE_ABSOLUTE ? DEST_ABSOLUTE : DEST_FROM_TOP,
        .destOffset = fromBottom ? move.count : move.offset,
    };
}
