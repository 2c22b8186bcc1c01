/*
 * Checks that a definition's tables fit together, so that a number in one table that points into
 * another finds an entry there. IsConsistent goes through the tables and stops at the first one
 * that fails. It asks the Admits overloads about actions and permissions, and the helpers here
 * about card values, the deal and the event bindings.
 */
#include "engine/game_def.h"

#include <algorithm>
#include <map>

namespace {

using std::ranges::all_of;

bool IsPlayingCard(const SolCardDef& card)
{
    return card.suit >= 1 && card.suit <= kSuitCount && card.rank >= 1 && card.rank <= kRankCount;
}

// Cards are counted up per deal class and the piles' deal counts are taken off, so every class
// must end at 0. Piles that take 28 and 24 of 52 cards in one class pass; a pile that wants one
// card of a class without cards leaves -1 and fails.
bool PilesTakeEveryCard(const SolGameDef& def)
{
    std::map<SHORT, int> undealtByClass;
    for (const SolCardDef& card : def.cardDefs)
        ++undealtByClass[card.dealClass];
    for (const SolPileDef& pile : def.pileDefs)
        undealtByClass[pile.dealClass] -= pile.dealCount;
    return all_of(undealtByClass, [](const auto& undealt) { return undealt.second == 0; });
}

bool BindWithin(const std::vector<SolBinding>& bindings, std::size_t tableSize)
{
    return all_of(bindings, [&](SolBinding binding) { return binding.index < tableSize; });
}

} // namespace

bool SolGameDef::Admits(const SolMovePermission& permission) const
{
    const auto isPileOrAny = [&](WORD pile) { return pile == kAnyPile || HasPile(pile); };
    return isPileOrAny(permission.fromPile) && isPileOrAny(permission.toPile);
}

bool SolGameDef::Admits(const SolAction& action) const
{
    switch (action.kind) {
    case ACTION_MOVE_CARDS:
        return HasPile(action.pile) && HasPile(action.pile2);
    case ACTION_SET_PILE:
        // For these two attributes the value is a program's index, so it has to be in range too.
        if (action.attribute == ATTR_DROP_PROGRAM || action.attribute == ATTR_PICKUP_PROGRAM)
            return HasPile(action.pile) && HasProgram(action.value);
        return HasPile(action.pile);
    case ACTION_SET_CARDS:
        return HasPile(action.pile);
    case ACTION_DENY_MOVE:
    case ACTION_ALLOW_MOVE:
        // Checked as a permission, so kAnyPile is accepted on either side here, while the kinds
        // above need piles that exist.
        return Admits(SolMovePermission{action.pile, action.pile2});
    case ACTION_RESET_COUNTER:
        return action.pile < numCounters();
    default:
        return true;
    }
}

bool SolGameDef::IsConsistent() const
{
    // Generic, so that each table's entries reach their own overload of Admits.
    const auto isAdmitted = [&](const auto& entry) { return Admits(entry); };
    const auto hasItsPrograms = [&](const SolPileDef& pile) {
        return HasProgram(pile.pickupProgram) && HasProgram(pile.dropProgram);
    };
    const auto placesACard = [&](SolPlacement placement) { return placement.card < numCards(); };
    const auto canBeTested = [&](SolCondition condition) {
        return HasProgram(condition.program) && HasPile(condition.pileA) &&
               (condition.pileB == kNoPile || HasPile(condition.pileB));
    };
    return all_of(cardDefs, IsPlayingCard) && all_of(pileDefs, hasItsPrograms) &&
           PilesTakeEveryCard(*this) && all_of(actions, isAdmitted) &&
           all_of(permissions, isAdmitted) && all_of(placements, placesACard) &&
           all_of(conditions, canBeTested) && BindWithin(eventActions, actions.size()) &&
           BindWithin(eventConditions, conditions.size()) &&
           BindWithin(eventCounters, counters.size());
}
