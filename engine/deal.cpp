// The numbered deal: one number always lays out the same game.
#include "engine/sol_engine.h"
#include "platform/kernel.h"
#include "platform/runtime.h"

#include <initializer_list>

namespace {

DWORD RandomGameNumber()
{
    platform::srand(GetTickCount());
    DWORD number = 0;
    // Each call of rand gives one byte, at shifts 0, 8, 16 and 24.
    for (int shift = 0; shift < 32; shift += 8)
        number |= DWORD{LOBYTE(platform::rand())} << shift;
    return number;
}

// For example, 10 with the divisors 2, 3, 5, 7 and 11 gives 0 + 1 + 0 + 3 + 10 = 14.
DWORD SumOfRemainders(DWORD value, std::initializer_list<DWORD> divisors)
{
    DWORD sum = 0;
    for (const DWORD divisor : divisors)
        sum += value % divisor;
    return sum;
}

// Hands out a game's cards in the order that its number decides. The arithmetic is part of what a
// game number means, and must never change.
class Deck {
public:
    Deck(const std::vector<SolCardDef>& cards, DWORD number)
        : m_cards(cards), m_number(number), m_taken(cards.size())
    {
    }

    // Starts at a scattered index and walks down, wrapping at the bottom, to the first free card
    // of the class. A free card of that class must exist, or the walk never ends.
    WORD Draw(SHORT dealClass)
    {
        const std::size_t size = m_cards.size();
        // The remainder keeps the step below the size, so that the subtraction below cannot wrap
        // under zero. With 5 cards, a step of 7 becomes 2.
        const std::size_t stepDown = Step() % size;
        std::size_t index = Scatter() % size;
        // With 52 cards and a step of 7, index 3 is followed by (3 + 52 - 7) % 52 = 48.
        while (m_taken[index] || m_cards[index].dealClass != dealClass)
            index = (index + size - stepDown) % size;
        m_taken[index] = true;
        ++m_drawn;
        return static_cast<WORD>(index);
    }

private:
    // Game 1 begins with mixed = 1001, which gives 12 + 0 + 324 = 336, so in a game of 52 cards
    // the walk starts at index 24. Large numbers wrap at 32 bits, the same way each time.
    DWORD Scatter() const
    {
        const DWORD mixed = m_number + 1000 + m_drawn;
        return (mixed + 2 * m_drawn) % 23 +
               SumOfRemainders(m_drawn, {2, 3, 5, 7, 11}) * (mixed % 5 + 1) +
               SumOfRemainders(mixed, {2, 3, 5, 7, 11, 13, 17, 43, 73, 107, 149, 181});
    }

    // Shares no factor with the number of cards, so that stepping reaches every one.
    std::size_t Step() const
    {
        // 52 cards get 7, while 77 cards are divisible by 7 and 11 and get 13. The fallback of 1
        // is left for multiples of 17,017.
        for (const std::size_t prime : {7, 11, 13, 17}) {
            if (m_cards.size() % prime != 0)
                return prime;
        }
        return 1;
    }

    const std::vector<SolCardDef>& m_cards;
    DWORD m_number;
    std::vector<bool> m_taken;
    DWORD m_drawn = 0;
};

SolPile EmptyPile(const SolPileDef& def)
{
    // A foundation keeps its rank and suit. Other piles carry their marker value in baseRank, with
    // the suit at 0.
    const bool isFoundation = def.emptyKind == EMPTY_FOUNDATION;
    return {
        .x = def.x,
        .y = def.y,
        .fan = def.fan,
        .visible = def.visible,
        .dropProgram = def.dropProgram,
        .pickupProgram = def.pickupProgram,
        .noAutoExpose = def.noAutoExpose,
        .conditionEnabled = def.conditionEnabled,
        .baseRank = isFoundation ? def.baseRank : def.markerValue(),
        .baseSuit = isFoundation ? def.baseSuit : 0,
    };
}

} // namespace

void CSolEngine::StartGame(DWORD& number)
{
    Deal(number);
    bool moveStarted = false;
    // These events are not logged, so undoing cannot go back behind the start of the game.
    RunAutoEvents(EventPhase::Deal, false, moveStarted);
    // Repeats what Deal did, since the events may have moved or turned cards.
    UpdateExposedFlags(false);
}

void CSolEngine::Deal(DWORD& number)
{
    // Must come first, because DealCards appends to m_pPiles and to the lists of cards.
    FreeState();
    // Zero asks for a random game, and the reference hands the chosen number back to the caller.
    if (number == 0)
        number = RandomGameNumber();

    DealCards(number);
    for (const SolPlacement& placement : m_def.placements)
        Place(placement);
    // Follows the placements because its lists name places and not cards.
    SetDealtFlags();

    m_pPermissions = m_def.permissions;
    m_pCounters = m_def.counters;
    m_nScore = m_def.initialScore;
    m_bFinished = false;
    UpdateExposedFlags(false);
    m_pUndoLog = std::make_unique<SolUndoLog>(m_app);
}

void CSolEngine::DealCards(DWORD number)
{
    m_pCards.resize(m_def.numCards());
    m_pileCards.resize(m_def.numPiles());
    Deck deck(m_def.cardDefs, number);
    for (WORD pile = 0; pile < m_def.numPiles(); ++pile) {
        const SolPileDef& def = m_def.pileDefs[pile];
        m_pPiles.push_back(EmptyPile(def));
        for (int dealt = 0; dealt < def.dealCount; ++dealt) {
            const WORD card = deck.Draw(def.dealClass);
            m_pCards[card] = {.faceUp = def.faceUpAtDeal, .movable = true};
            m_pileCards[pile].push_back(card);
        }
        // Records each card's pile and position, which Place relies on.
        NoteOrderOf(pile);
    }
}

void CSolEngine::Place(const SolPlacement& placement)
{
    const std::optional<WORD> displaced = CardAt({placement.pile, placement.position});
    if (!displaced)
        return;
    // Both are still as they were dealt, so each takes on the way its new pile faces.
    std::swap(m_pCards[*displaced], m_pCards[placement.card]);
    // After the swap each record names its card's new place, so the card numbers are written where
    // the records point. A card that is already in its place stays there.
    for (const WORD card : {*displaced, placement.card})
        m_pileCards[m_pCards[card].pile][m_pCards[card].position] = card;
}

void CSolEngine::SetDealtFlags()
{
    const auto forEachCardIn = [&](const std::vector<SolPilePos>& places, auto change) {
        for (const SolPilePos place : places) {
            if (const std::optional<WORD> card = CardAt(place))
                change(m_pCards[*card]);
        }
    };
    // Flips whatever the deal gave, so a place listed twice ends as it began.
    forEachCardIn(m_def.flipList, [](SolCard& card) { card.faceUp = !card.faceUp; });
    forEachCardIn(m_def.immovableList, [](SolCard& card) { card.movable = false; });
    forEachCardIn(m_def.exposedList, [](SolCard& card) { card.exposed = true; });
}

std::optional<WORD> CSolEngine::CardAt(SolPilePos place) const
{
    if (!m_def.HasPile(place.pile) || place.position >= CardsIn(place.pile).size())
        return std::nullopt;
    return CardsIn(place.pile)[place.position];
}
