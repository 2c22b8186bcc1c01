// The steps of a move that tapping, dragging and the keys have in common, and the hint.
#include "appstate/messages.h"
#include "gamefield/game_field.h"
#include "platform/kernel.h"
#include "platform/runtime.h"

namespace {

constexpr std::time_t kSecondChoiceSeconds = 2;
constexpr int kHintFlashes = 2;
constexpr DWORD kHintHalfPeriodMs = 200;

// The observer keeps a reference to the list, which must therefore outlive the engine call.
ActionObserver Collect(ChangeList& changes)
{
    return [&changes](const SolAction& action) { AppendChange(action, changes); };
}

} // namespace

void CGameField::SetSelection(CardPlace place)
{
    m_nSelPile = place.pile;
    m_nSelCard = place.card;
}

void CGameField::SetHighlight(CardPlace place)
{
    m_nHighlightPile = place.pile;
    m_nHighlightCard = place.card;
}

// IsCard comes first because CardAt indexes the pile's cards, which kPileBase would overrun.
bool CGameField::CanPickUp(CardPlace place) const
{
    return place.IsCard() && m_pEngine->CanPickUp(m_metrics.CardAt(place).cardId);
}

// Only the top place stands for a tap, so a pile offers the cursor one such place and not every
// card.
bool CGameField::CanTapPile(CardPlace top) const
{
    return m_metrics.IsTop(top) && m_pEngine->CanTapPile(top.pile);
}

bool CGameField::CanDropOn(CardPlace from, CardPlace top) const
{
    return m_metrics.IsTop(top) && m_pEngine->CanDropOn(m_metrics.CardAt(from).cardId, top.pile);
}

// The run reaches to the top of the pile: from card 3 of 7 it is {3, 4}.
CardRange CGameField::RunFrom(CardPlace place) const
{
    return {place.card, m_metrics.piles[place.pile].cardCount() - place.card};
}

// The caller moves the run's views, before it applies the changes.
bool CGameField::TryMoveCard(CardPlace from, WORD pile, ChangeList& changes)
{
    return m_pEngine->MoveRun(m_metrics.CardAt(from).cardId, pile, Collect(changes));
}

void CGameField::TapPile(WORD pile)
{
    ChangeList changes;
    // A refused tap returns before anything is cleared, so a picked-up card stays highlighted.
    if (!m_pEngine->TapPile(pile, Collect(changes)))
        return;
    EndSelection();
    FinishMove(changes);
}

void CGameField::MoveHighlightedRun(WORD pile)
{
    // Copied, because EndSelection clears the highlight before the run is moved.
    const CardPlace from = Highlight();
    ChangeList changes;
    if (!TryMoveCard(from, pile, changes))
        return;
    EndSelection();
    // The engine has already moved the run, but the views have not, so RunFrom and cardCount still
    // give the positions before the move.
    MoveCards(from.pile, RunFrom(from), pile, m_metrics.piles[pile].cardCount());
    FinishMove(changes);
}

void CGameField::PickUpSelection()
{
    SetHighlight(Selection());
    Redraw();
    // Taken after the redraw, so that drawing does not use up the time for a second choice.
    m_tHighlight = platform::time();
}

// Choosing the highlighted card again at once taps its pile; any other choice within that pile
// puts the card down.
void CGameField::ActWithHighlight()
{
    // Picked up at second 100, the card counts as chosen at once up to second 101, but no longer
    // at 102.
    const bool atOnce = platform::time() - m_tHighlight < kSecondChoiceSeconds;
    if (m_nSelPile != m_nHighlightPile)
        MoveHighlightedRun(m_nSelPile);
    else if (m_nSelCard == m_nHighlightCard && atOnce)
        TapPile(m_nSelPile);
    else
        PutDown();
}

void CGameField::PutDown()
{
    // Must precede BuildGrids, which passes the highlight on to place the cursor.
    ClearHighlight();
    if (IsKeyboardMode(m_nPlayMode))
        BuildGrids();
    Redraw();
}

void CGameField::EndSelection()
{
    ClearGrids();
    ClearHighlight();
}

// The parent may run dialogs and deal anew before this returns.
void CGameField::FinishMove(const ChangeList& changes)
{
    // The views must show the move itself before the automatic moves change the engine again.
    ApplyChanges(changes);
    RunAutoMoves();
    SendMessageW(GetParent(), UM_CHECK_GAME, 0, 0);
}

void CGameField::RunAutoMoves()
{
    ChangeList changes;
    if (m_pEngine->RunAutoMoves(Collect(changes)))
        ApplyChanges(changes);
}

void CGameField::FlashHint(SolMove move)
{
    // For a tap, move.from is a pile; otherwise it indexes the engine's cards, and move.to is the
    // pile to move to.
    if (move.IsTap()) {
        Flash(m_metrics.TopOf(move.from));
    } else {
        const SolCard& card = m_pEngine->Cards()[move.from];
        Flash({card.pile, static_cast<WORD>(card.position)});
        Flash(m_metrics.TopOf(move.to));
    }
    // Flashing leaves nothing highlighted, so grids that were built for a picked-up card's targets
    // have to be replaced.
    if (IsKeyboardMode(m_nPlayMode))
        PutDown();
}

void CGameField::Flash(CardPlace place)
{
    // Two rounds of 200 ms on and 200 ms off block the thread for at least 800 ms per place.
    for (int flash = 0; flash < kHintFlashes; ++flash) {
        for (const CardPlace highlight : {place, CardPlace{}}) {
            SetHighlight(highlight);
            Redraw();
            Sleep(kHintHalfPeriodMs);
        }
    }
}
