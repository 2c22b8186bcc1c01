// Actions, the only way in which the rules change a game.
#include "engine/pile_operations.h"
#include "engine/sol_engine.h"
#include "platform/runtime.h"

#include <algorithm>
#include <utility>

namespace {

void Report(WORD* report, int value)
{
    if (report)
        *report = static_cast<WORD>(value);
}

// Only the low byte is stored and compared: 0x0100 counts as 0 and changes nothing in a flag that
// is 0.
bool SetFlag(BYTE& flag, WORD value)
{
    return std::exchange(flag, LOBYTE(value)) != LOBYTE(value);
}

// The old value is reported even if the setting stays the same.
bool SetAndReport(WORD& setting, WORD value, WORD* report)
{
    Report(report, setting);
    return std::exchange(setting, value) != value;
}

// Gives null for an attribute that is no card flag, which SetCardAttribute takes as a refusal.
BYTE SolCard::*CardFlag(Attribute attribute)
{
    switch (attribute) {
    case ATTR_FACE_UP:
        return &SolCard::faceUp;
    case ATTR_MOVABLE:
        return &SolCard::movable;
    case ATTR_EXPOSED:
        return &SolCard::exposed;
    default:
        return nullptr;
    }
}

CardRange RangeOf(const SolAction& action, const SolPile& pile)
{
    return SelectRange(action.rangeMode, action.offset, action.count, pile.cardCount);
}

} // namespace

// The result says whether the action counts as a change, which is what keeps the passes of
// ScanEvents going. Resetting a counter or reversing a pile counts even if everything is as it
// was. The action is not const because some kinds write into its value, so callers pass a copy and
// not the definition's own.
bool CSolEngine::ExecuteAction(SolAction& action, WORD* report)
{
    // Comes before everything else, since the cases below use the action's pile and counter
    // numbers as indexes without testing them again.
    if (!m_def.Admits(action))
        return false;

    switch (action.kind) {
    case ACTION_MOVE_CARDS:
        return MoveCardRange(action, report);
    case ACTION_SET_PILE:
        return SetPileAttribute(action, report);
    case ACTION_SET_CARDS:
        return SetCardAttribute(action);
    case ACTION_DENY_MOVE:
        return DenyMove(m_pPermissions, {action.pile, action.pile2}, m_def.numPiles());
    case ACTION_ALLOW_MOVE:
        return AllowMove(m_pPermissions, {action.pile, action.pile2});
    case ACTION_FINISH:
        m_bFinished = true;
        return true;
    case ACTION_RESET_COUNTER:
        // Reported before the reset, which takes its value from the definition and would lose the
        // current one.
        Report(report, m_pCounters[action.pile].value);
        m_pCounters[action.pile].value = m_def.counters[action.pile].value;
        return true;
    default:
        return false;
    }
}

bool CSolEngine::MoveCardRange(SolAction& action, WORD* report)
{
    const SolPile& source = m_pPiles[action.pile];
    const CardRange range = RangeOf(action, source);
    // Must precede TakeCards: source is a reference to the live pile, whose count is wanted as it
    // was before the move.
    Report(report, action.rangeMode == RANGE_FROM_BOTTOM ? source.cardCount : range.count);

    const std::vector<WORD> run = TakeCards(m_pileCards[action.pile], range);
    // Brings the records in line with the shortened pile before the insertion point is worked out.
    // This matters when both piles are the same: 7 cards less a run of 3 must count as 4.
    NoteOrderOf(action.pile);
    const int position =
        InsertionPoint(action.destMode, action.destOffset, range, m_pPiles[action.pile2].cardCount);
    InsertCards(m_pileCards[action.pile2], position, run);
    NoteOrderOf(action.pile2);

    // Tells the observers, who are given the action after it has run, how many cards really moved.
    action.value = static_cast<WORD>(range.count);
    return range.count > 0;
}

bool CSolEngine::SetCardAttribute(const SolAction& action)
{
    const auto flag = CardFlag(action.attribute);
    if (!flag)
        return false;
    const CardRange range = RangeOf(action, m_pPiles[action.pile]);
    bool changed = false;
    // The |= calls SetFlag for every card, where a short-circuiting || would stop after the first
    // change.
    for (const WORD card : std::span(CardsIn(action.pile)).subspan(range.start, range.count))
        changed |= SetFlag(m_pCards[card].*flag, action.value);
    return changed;
}

bool CSolEngine::SetPileAttribute(SolAction& action, WORD* report)
{
    SolPile& pile = m_pPiles[action.pile];
    switch (action.attribute) {
    case ATTR_VISIBLE:
        return SetFlag(pile.visible, action.value);
    case ATTR_CONDITIONS:
        return SetFlag(pile.conditionEnabled, action.value);
    case ATTR_DROP_PROGRAM:
        return SetAndReport(pile.dropProgram, action.value, report);
    case ATTR_PICKUP_PROGRAM:
        return SetAndReport(pile.pickupProgram, action.value, report);
    case ATTR_BASE: {
        const WORD previous = pile.markerValue();
        pile.SetMarkerValue(action.value);
        Report(report, previous);
        return previous != action.value;
    }
    case ATTR_REVERSE:
        std::ranges::reverse(m_pileCards[action.pile]);
        NoteOrderOf(action.pile);
        return true;
    case ATTR_SHUFFLE:
        return ShufflePile(action, report);
    default:
        return false;
    }
}

// Without a place to report a new seed in, this undoes the shuffle whose seed is the value.
bool CSolEngine::ShufflePile(SolAction& action, WORD* report)
{
    // The new seed replaces whatever value the action came with. It is reported too, so that
    // undoing can hand it back as the value, with a null report.
    if (report)
        *report = action.value = LOWORD(platform::rand() + platform::rand());
    ShuffleCards(m_pileCards[action.pile], action.value,
                 report ? Shuffle::Forward : Shuffle::Backward);
    NoteOrderOf(action.pile);
    // A pile of one card counts as changed, though its order cannot differ.
    return !CardsIn(action.pile).empty();
}
