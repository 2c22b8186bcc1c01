// The steps of a move that tapping, dragging and the keys have in common, and the hint.
#include "appstate/messages.h"
#include "gamefield/game_field.h"
#include "platform/kernel.h"
#include "platform/runtime.h"

namespace {

constexpr std::time_t kSecondChoiceSeconds = 2;
constexpr int kHintFlashes = 2;
constexpr DWORD kHintHalfPeriodMs = 200;

ActionObserver Collect(ChangeList& changes)
{
    return [&changes](const SolAction& action) { AppendChange(action, changes); };
}

} // namespace

bool CGameField::CanPickUp(CardPlace place) const
{
    return place.IsCard() && m_pEngine->CanPickUp(m_metrics.CardAt(place).cardId);
}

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
    if (!m_pEngine->TapPile(pile, Collect(changes)))
        return;
    EndSelection();
    FinishMove(changes);
}

void CGameField::MoveHighlightedRun(WORD pile)
{
    const CardPlace from = m_highlight;
    ChangeList changes;
    if (!TryMoveCard(from, pile, changes))
        return;
    EndSelection();
    MoveCards(from.pile, RunFrom(from), pile, m_metrics.piles[pile].cardCount());
    FinishMove(changes);
}

void CGameField::PickUp(CardPlace place)
{
    m_highlight = place;
    Redraw();
    m_tHighlight = platform::time();
}

// Choosing the highlighted card again at once taps its pile; any other choice within that pile
// puts the card down.
void CGameField::ActWithHighlight(CardPlace chosen)
{
    if (chosen.pile != m_highlight.pile) {
        MoveHighlightedRun(chosen.pile);
    } else if (chosen == m_highlight && platform::time() - m_tHighlight < kSecondChoiceSeconds) {
        TapPile(chosen.pile);
    } else {
        PutDown();
    }
}

void CGameField::PutDown()
{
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
    if (move.IsTap()) {
        Flash(m_metrics.TopOf(move.from));
    } else {
        const SolCard& card = m_pEngine->Cards()[move.from];
        Flash({card.pile, static_cast<WORD>(card.position)});
        Flash(m_metrics.TopOf(move.to));
    }
    if (IsKeyboardMode(m_nPlayMode))
        PutDown();
}

void CGameField::Flash(CardPlace place)
{
    for (int flash = 0; flash < kHintFlashes; ++flash) {
        for (const CardPlace highlight : {place, CardPlace{}}) {
            m_highlight = highlight;
            Redraw();
            Sleep(kHintHalfPeriodMs);
        }
    }
}
