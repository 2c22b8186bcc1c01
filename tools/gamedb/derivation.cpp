/*
 * Turns the description of a game into the tables of a GameRecord, which Run fills step by step.
 * Programs, conditions, actions and counters are interned: equal entries are stored once, and
 * other tables refer to them by index. Piles keep the numbers they have in the source, so
 * conditions and actions can name them directly. The order of the steps matters, because events
 * are numbered and tried as they are added, and the stock's events are entered into a pile that
 * must already exist.
 */
#include "tools/gamedb/derivation.h"

#include "tools/gamedb/actions.h"
#include "tools/gamedb/assembler.h"

#include <algorithm>
#include <cstring>

namespace gamedb {
namespace {

// These are positions in the game's pile list: a stock is taken to come first and its waste
// second.
constexpr WORD kStock = 0;
constexpr WORD kWaste = 1;

struct Event {
    EventKind kind;
    std::vector<SolCondition> conditions;
    std::vector<SolAction> actions;

    void DealFaceUp(PileCards cards, WORD destination)
    {
        // The cards are turned while they still lie on their old pile; after the move the same
        // description would pick out other cards.
        actions.push_back(SetFaceUp(cards, true));
        actions.push_back(MoveOnto(cards, destination));
    }
};

template <class T>
bool AreEqual(const T& a, const T& b)
{
    // Types without a comparison are compared byte by byte, which works only if they have no
    // padding. Append makes the same demand of what it writes.
    if constexpr (std::equality_comparable<T>)
        return a == b;
    else
        return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The index of an entry, which is added unless the table has it already.
template <class T>
WORD Intern(std::vector<T>& table, const T& entry)
{
    const auto found =
        std::ranges::find_if(table, [&](const T& old) { return AreEqual(old, entry); });
    // For a new entry the search ends at the end of the table, so the index is the old size: the
    // fourth entry gets 3. It must be taken before push_back, which may invalidate the iterator.
    const auto index = static_cast<WORD>(found - table.begin());
    if (found == table.end())
        table.push_back(entry);
    return index;
}

// Most of the cards are dealt the way they stay, so that few need a flip.
bool IsDealtFaceUp(const PileSource& pile)
{
    // A tie goes to face down: with one card each way, 1 > 1 is false and the open card is the one
    // to flip. A pile that is dealt nothing counts as face up.
    return pile.deal.empty() ||
           std::ranges::count(pile.deal, kFaceUp) > std::ranges::count(pile.deal, kFaceDown);
}

class Derivation {
public:
    Derivation(const GameSource& game, const RuleBook& rules) : m_game(game), m_rules(rules) {}

    // Moves the record out at the end, so it can be called only on an object that is given up, and
    // only once.
    GameRecord Run() &&
    {
        CopyHeader();
        AddCards();
        // A single entry lets cards go from any pile to any other; what is really allowed is left
        // to the pickup and drop programs of the piles.
        m_record.permissions.push_back({kAnyPile, kAnyPile});
        // Has to be the first event added, so that it takes number 0 and no event with a purpose
        // gets it.
        AddEvent({EVENT_AUTO, {Holds("never", 0)}}); // kNoEvent
        // Comes before the events below, since AddTap and AddRedeal write into the finished entry
        // of the stock.
        for (const PileSource& pile : m_game.piles)
            AddPile(pile);

        if (m_game.stock)
            AddTap(*m_game.stock);
        AddWin();
        AddTurningUp();
        if (m_game.spacesRefill)
            AddRefills();
        if (HasRedeals())
            AddRedeal(*m_game.stock);
        if (!m_game.baseRank)
            AddChoiceOfBase();
        return std::move(m_record);
    }

private:
    void CopyHeader()
    {
        m_record.name = m_game.name;
        m_record.gameId = static_cast<WORD>(m_game.id);
        // The first category goes into the header and the others into a list of their own, so a
        // game needs at least one.
        m_record.category = static_cast<WORD>(m_game.categories.front());
        m_record.extraCategories.assign(m_game.categories.begin() + 1, m_game.categories.end());
        m_record.skill = static_cast<BYTE>(m_game.skill);
        m_record.timeClass = static_cast<BYTE>(m_game.timeClass);
        m_record.largeCards = m_game.largeCards;
        m_record.rulesText = m_game.rulesText;
    }

    void AddCards()
    {
        // Suits and ranks count from 1. Decks follow one another whole, each of them suit by suit.
        for (int deck = 0; deck < m_game.decks; ++deck) {
            for (BYTE suit = 1; suit <= kSuitCount; ++suit) {
                for (BYTE rank = 1; rank <= kRankCount; ++rank)
                    m_record.cards.push_back({.suit = suit, .rank = rank});
            }
        }
    }

    void AddPile(const PileSource& pile)
    {
        // The size before the pile is added is the number it is about to get, which the flips
        // need.
        AddFlips(pile, static_cast<WORD>(m_record.piles.size()));
        // A negative y counts up from the bottom: -30 is stored as kLayoutGrid - 30 and anchored
        // to the far edge.
        const bool fromBottomEdge = pile.y < 0;
        // 0 stands in while the base is still open; AddChoiceOfBase then supplies events that set
        // the real rank during the deal.
        const int baseRank = m_game.baseRank.value_or(0);
        // A pile without a drop rule gets the program of "never", as the engine's entry must name
        // one.
        m_record.piles.push_back({
            .x = static_cast<SHORT>(pile.x),
            .y = static_cast<SHORT>(fromBottomEdge ? kLayoutGrid + pile.y : pile.y),
            .anchorX = ANCHOR_PROPORTIONAL,
            .anchorY = fromBottomEdge ? ANCHOR_FAR_EDGE : ANCHOR_CARD_UNITS,
            .fan = pile.fanned ? FAN_DOWN : FAN_NONE,
            .emptyKind = EmptyKindOf(pile),
            .faceUpAtDeal = IsDealtFaceUp(pile),
            .visible = true,
            .dealCount = static_cast<WORD>(pile.deal.size()),
            .pickupProgram = Program(pile.pickUp),
            .dropProgram = Program(pile.drop.value_or(m_rules.Named("never")), baseRank),
            .conditionEnabled = true,
            .fanLimitAnchor = ANCHOR_PROPORTIONAL,
            .fanLimit = static_cast<SHORT>(pile.fanLimit),
            .baseRank = static_cast<BYTE>(pile.role == Role::Foundation ? baseRank : 0),
        });
    }

    void AddFlips(const PileSource& pile, WORD index)
    {
        // Only the minority is listed: with three cards down and a last one up, the pile is dealt
        // face down and just position 3 is flipped.
        const char flipped = IsDealtFaceUp(pile) ? kFaceDown : kFaceUp;
        for (WORD position = 0; position < pile.deal.size(); ++position) {
            if (pile.deal[position] == flipped)
                m_record.flips.push_back({index, position});
        }
    }

    // An empty pile is shown only if the player can do something with it.
    EmptyKind EmptyKindOf(const PileSource& pile) const
    {
        if (pile.role == Role::Foundation)
            return EMPTY_FOUNDATION;
        // An empty stock counts as open only while it can be refilled from the waste.
        return pile.drop || (pile.role == Role::Stock && HasRedeals()) ? EMPTY_OPEN : EMPTY_CLOSED;
    }

    void AddTap(const StockSource& stock)
    {
        Event tap{EVENT_CLICK};
        for (const WORD pile : PilesOf(stock.dealsTo)) {
            // From the top, cards go one at a time, so three per tap make six entries for each
            // pile. They repeat the same two interned actions, as "the top card" is worked out
            // anew each time. From the bottom, one pair of actions takes the whole group.
            if (stock.fromTop) {
                for (int card = 0; card < stock.cardsPerTap; ++card)
                    tap.DealFaceUp(TopCard(kStock), pile);
            } else {
                tap.DealFaceUp(BottomCards(kStock, static_cast<WORD>(stock.cardsPerTap)), pile);
            }
        }
        m_record.piles[kStock].clickEvent = AddEvent(tap);
    }

    void AddWin()
    {
        Event win{EVENT_AUTO, {}, {{.kind = ACTION_FINISH}}};
        // The game is finished once every pile but the foundations is empty. The test is one
        // shared program; only the pile differs between the conditions.
        for (WORD pile = 0; pile < m_game.piles.size(); ++pile) {
            if (m_game.piles[pile].role != Role::Foundation)
                win.conditions.push_back(Holds("is_empty", pile));
        }
        AddEvent(win);
    }

    void AddTurningUp()
    {
        const std::vector<WORD> tableau = PilesOf(Role::Tableau);
        const auto hidesCards = [&](WORD pile) {
            return m_game.piles[pile].deal.find(kFaceDown) != std::string::npos;
        };
        // Without a face-down card in the tableau these events would have nothing to do and are
        // left out.
        if (std::ranges::none_of(tableau, hidesCards))
            return;
        // One pile with hidden cards is enough for all tableau piles to get the event.
        for (const WORD pile : tableau)
            AddEvent(
                {EVENT_AUTO, {Holds("top_is_face_down", pile)}, {SetFaceUp(TopCard(pile), true)}});
    }

    // Events are tried in order, so the stock gives a card only when the waste had none.
    void AddRefills()
    {
        for (const WORD pile : PilesOf(Role::Tableau)) {
            // The waste must stay in front here. Seven tableau piles make fourteen events, two for
            // each.
            for (const WORD source : {kWaste, kStock}) {
                Event refill{EVENT_AUTO, {Holds("is_empty", pile), Holds("has_cards", source)}};
                refill.DealFaceUp(TopCard(source), pile);
                AddEvent(refill);
            }
        }
    }

    void AddRedeal(const StockSource& stock)
    {
        Event redeal{EVENT_CLICK, {Holds("has_cards", kWaste)}};
        redeal.actions.push_back(SetFaceUp(WholePile(kWaste), false));
        // Dealing from the top turns the order round. A, B, C taken in turn leave C on top of the
        // waste; reversing puts A back on top, so the next round runs as the first did. This has
        // to happen before the cards leave the waste.
        if (stock.fromTop)
            redeal.actions.push_back(SetPile(kWaste, ATTR_REVERSE));
        redeal.actions.push_back(MoveOnto(WholePile(kWaste), kStock));

        const WORD event = AddEvent(redeal);
        m_record.piles[kStock].emptyClickEvent = event;
        // Without a limit no counter is made, and the redeal can be repeated at will.
        if (stock.redeals) {
            const SolCounter counter{static_cast<SHORT>(*stock.redeals), kNoEvent};
            m_record.eventCounters.push_back({event, Intern(m_record.counters, counter)});
        }
    }

    // Of one event for each rank, the deal fires that of the first foundation's card.
    void AddChoiceOfBase()
    {
        // The choice looks at the first foundation, so a game with an open base must have one.
        const std::vector<WORD> foundations = PilesOf(Role::Foundation);
        const Rule hasRank = m_rules.Named("top_has_rank", 1);
        for (WORD rank = 1; rank <= kRankCount; ++rank) {
            // The rank is built into the program, so each rank needs a condition of its own.
            Event choice{EVENT_DEAL, {{Program(hasRank, rank), foundations.front(), kNoPile}}};
            for (WORD pile = 0; pile < m_game.piles.size(); ++pile) {
                const std::optional<Rule>& drop = m_game.piles[pile].drop;
                // Only rules that depend on the base are replaced. For rank 5 such a pile gets its
                // rule assembled with 5; the others keep the program AddPile gave them.
                if (drop && drop->UsesParameters())
                    choice.actions.push_back(
                        SetPile(pile, ATTR_DROP_PROGRAM, Program(*drop, rank)));
            }
            for (const WORD pile : foundations)
                choice.actions.push_back(SetPile(pile, ATTR_BASE, rank));
            AddEvent(choice);
        }
    }

    WORD AddEvent(const Event& event)
    {
        // The size before the push is the event's number, and the condition and action entries are
        // tied to the event by it. Their order within the event is kept, although equal ones are
        // shared.
        const auto number = static_cast<WORD>(m_record.eventKinds.size());
        m_record.eventKinds.push_back(event.kind);
        for (const SolCondition& condition : event.conditions)
            m_record.eventConditions.push_back({number, Intern(m_record.conditions, condition)});
        for (const SolAction& action : event.actions)
            m_record.eventActions.push_back({number, Intern(m_record.actions, action)});
        return number;
    }

    SolCondition Holds(std::string_view rule, WORD pile)
    {
        return {Program(m_rules.Named(rule)), pile, kNoPile};
    }

    // The rank is the rule's argument, if it takes one.
    WORD Program(const Rule& rule, int rank = 0)
    {
        // The rank becomes a token placed where the rule stands, so a fault found while assembling
        // points at the rule.
        const Code argument = {{std::to_string(rank), rule.where}};
        // A rule that ignores the rank yields the same bytes for every rank, and so a single
        // program.
        return Intern(m_record.programs, Assemble(rule.Apply({argument})));
    }

    std::vector<WORD> PilesOf(Role role) const
    {
        std::vector<WORD> piles;
        // Goes through the piles in ascending order, so the first entry is the lowest pile number
        // with that role.
        for (WORD pile = 0; pile < m_game.piles.size(); ++pile) {
            if (m_game.piles[pile].role == role)
                piles.push_back(pile);
        }
        return piles;
    }

    // A missing limit compares unequal to 0, so unlimited redeals count as well; only an explicit
    // 0 rules them out.
    bool HasRedeals() const { return m_game.stock && m_game.stock->redeals != 0; }

    // Held by reference: both sources must outlive this object, as they do in DeriveRecord.
    const GameSource& m_game;
    const RuleBook& m_rules;
    GameRecord m_record;
};

} // namespace

GameRecord DeriveRecord(const GameSource& game, const RuleBook& rules)
{
    return Derivation(game, rules).Run();
}

} // namespace gamedb
