// What the user may tap, pick up and drop, and the search through all of it.
#include "engine/sol_engine.h"

#include <algorithm>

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

RuleCardList CSolEngine::GetCardsFrom(WORD card) const
{
    const SolCard& place = m_pCards[card];
    return ListCards(std::span(CardsIn(place.pile)).subspan(place.position));
}

CSolEngine::SplitPile CSolEngine::SplitPileAt(WORD card) const
{
    const SolCard& place = m_pCards[card];
    return {GetCardsFrom(card), ListCards(std::span(CardsIn(place.pile)).first(place.position))};
}

// A pile with cards leaves the decision to a flag of its top card.
bool CSolEngine::IsOpenTo(WORD pile, BYTE SolCard::*topCardFlag) const
{
    if (!m_pPiles[pile].visible)
        return false;
    if (CardsIn(pile).empty())
        return m_def.pileDefs[pile].emptyKind != EMPTY_CLOSED;
    return m_pCards[CardsIn(pile).back()].*topCardFlag;
}

WORD CSolEngine::TapEvent(WORD pile) const
{
    const SolPileDef& def = m_def.pileDefs[pile];
    return CardsIn(pile).empty() ? def.emptyClickEvent : def.clickEvent;
}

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
    const auto [run, below] = SplitPileAt(card);
    return RunRuleProgram(run, &below, m_def.programs[source.pickupProgram]);
}

bool CSolEngine::CanDropOn(WORD card, WORD pile) const
{
    const WORD source = m_pCards[card].pile;
    if (source == pile || !IsOpenTo(pile, &SolCard::exposed) ||
        !MoveIsPermitted(m_pPermissions, {source, pile}))
        return false;
    const RuleCardList target = GetPileCards(pile);
    return RunRuleProgram(GetCardsFrom(card), &target, m_def.programs[m_pPiles[pile].dropProgram]);
}

std::optional<SolMove> CSolEngine::FindMove(WORD n) const
{
    for (WORD pile = 0; pile < m_pPiles.size(); ++pile) {
        if (CanTapPile(pile) && n-- == 0)
            return SolMove{pile, kNoPile};
    }
    for (const bool topCards : {true, false}) {
        for (WORD card = 0; card < m_pCards.size(); ++card) {
            const bool fanned = m_pPiles[m_pCards[card].pile].fan != FAN_NONE;
            if (IsTopCard(m_pCards[card]) != topCards || !(topCards || fanned) || !CanPickUp(card))
                continue;
            for (WORD pile = 0; pile < m_pPiles.size(); ++pile) {
                if (CanDropOn(card, pile) && n-- == 0)
                    return SolMove{card, pile};
            }
        }
    }
    return std::nullopt;
}
