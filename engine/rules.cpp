// What the user may tap, pick up and drop, and the search through all of it.
#include "engine/sol_engine.h"

#include <algorithm>

// The span runs bottom card first and the list is filled from its end, so cards 5, 9, 2 come out
// with 2 in front. A face-down card shows a fixed suit and rank in place of its own.
RuleCardList CSolEngine::ListCards(std::span<const WORD> cards) const
{
    RuleCardList list(cards.size());
    std::ranges::transform(cards, list.rbegin(), [&](WORD card) {
        const SolCardDef& def = m_def.cardDefs[card];
        return m_pCards[card].faceUp ? RuleCard{def.suit, def.rank}
                                     : RuleCard{kFaceDownSuit, kFaceDownRank};
    });
    return list;
}

RuleCardList CSolEngine::GetPileCards(WORD pile) const
{
    return ListCards(CardsIn(pile));
}

// In a pile of five, a card at position 3 gives the cards at positions 4 and 3, in that order.
RuleCardList CSolEngine::GetCardsFrom(WORD card) const
{
    const SolCard& place = m_pCards[card];
    return ListCards(std::span(CardsIn(place.pile)).subspan(place.position));
}

SplitPile CSolEngine::SplitPileAt(WORD card) const
{
    const SolCard& place = m_pCards[card];
    return {GetCardsFrom(card), ListCards(std::span(CardsIn(place.pile)).first(place.position))};
}

// A pile with cards leaves the decision to a flag of its top card.
bool CSolEngine::IsOpenTo(WORD pile, BYTE SolCard::*topCardFlag) const
{
    if (!m_pPiles[pile].visible)
        return false;
    // Without this test, back() below would be called on an empty list.
    if (CardsIn(pile).empty())
        return m_def.pileDefs[pile].emptyKind != EMPTY_CLOSED;
    return m_pCards[CardsIn(pile).back()].*topCardFlag;
}

WORD CSolEngine::TapEvent(WORD pile) const
{
    const SolPileDef& def = m_def.pileDefs[pile];
    return CardsIn(pile).empty() ? def.emptyClickEvent : def.clickEvent;
}

// Asks the one-argument CheckEventCounter, so the question itself does not use up a count.
bool CSolEngine::CanTapPile(WORD pile) const
{
    return IsOpenTo(pile, &SolCard::movable) && CheckEventConditions(TapEvent(pile)) &&
           CheckEventCounter(TapEvent(pile));
}

bool CSolEngine::CanPickUp(WORD card) const
{
    const SolPile& source = m_pPiles[m_pCards[card].pile];
    if (!m_pCards[card].movable || !source.visible)
        return false;
    // The pickup program sees the cards left behind as list B, where a drop program sees those of
    // the target.
    const auto [run, below] = SplitPileAt(card);
    return RunRuleProgram(run, &below, m_def.programs[source.pickupProgram]);
}

bool CSolEngine::CanDropOn(WORD card, WORD pile) const
{
    return Takes({m_pCards[card].pile, pile}, GetCardsFrom(card), GetPileCards(pile));
}

bool CSolEngine::Takes(SolMovePermission route, const RuleCardList& run,
                       const RuleCardList& targetCards) const
{
    const auto [source, target] = route;
    return source != target && IsOpenTo(target, &SolCard::exposed) &&
           MoveIsPermitted(m_pPermissions, route) &&
           RunRuleProgram(run, &targetCards, m_def.programs[m_pPiles[target].dropProgram]);
}

// The top cards, and then the other cards of fanned piles.
std::vector<WORD> CSolEngine::CardsInSearchOrder() const
{
    std::vector<WORD> cards;
    for (WORD card = 0; card < m_pCards.size(); ++card) {
        if (IsTopCard(m_pCards[card]) || m_pPiles[m_pCards[card].pile].fan != FAN_NONE)
            cards.push_back(card);
    }
    // The partition is stable, so both groups stay in index order and a given n keeps its meaning
    // in FindMove.
    std::ranges::stable_partition(cards, [&](WORD card) { return IsTopCard(m_pCards[card]); });
    return cards;
}

// Counts n down once for each possible move and returns the one that finds it at 0; past the last
// move it gives nothing. With two taps possible, n = 3 passes both taps and the first drop and
// returns the second drop.
std::optional<SolMove> CSolEngine::FindMove(WORD n) const
{
    std::vector<RuleCardList> pileCards;
    for (WORD pile = 0; pile < m_pPiles.size(); ++pile) {
        if (CanTapPile(pile) && n-- == 0)
            return SolMove{pile, kNoPile};
        // Listed once here, since the loop below tests each run against every pile.
        pileCards.push_back(GetPileCards(pile));
    }
    for (const WORD card : CardsInSearchOrder()) {
        if (!CanPickUp(card))
            continue;
        const RuleCardList run = GetCardsFrom(card);
        for (WORD pile = 0; pile < m_pPiles.size(); ++pile) {
            if (Takes({m_pCards[card].pile, pile}, run, pileCards[pile]) && n-- == 0)
                return SolMove{card, pile};
        }
    }
    return std::nullopt;
}
