/*
 * Turns moves into the taps, drags and keys of a user on the shown field. Play names the cards by
 * pile and position, and the mode decides between one drag and choosing first the run, then its
 * target. Points come from the field's layout map and are converted to screen coordinates before
 * they are sent. A card that cannot be hit, or that the cursor cannot get to, ends the move with
 * CardOutOfReach, possibly when half of it is done.
 */
#include "tests/support/play/field_player.h"

#include <algorithm>
#include <deque>
#include <set>
#include <stdexcept>

namespace {

constexpr std::pair<UINT, bool (CLayoutMap::*)(CardPlace)> kArrows[] = {
    {VK_LEFT, &CLayoutMap::MoveCursorLeft},
    {VK_RIGHT, &CLayoutMap::MoveCursorRight},
    {VK_UP, &CLayoutMap::MoveCursorUp},
    {VK_DOWN, &CLayoutMap::MoveCursorDown},
};

CardOutOfReach OutOfReach(CardPlace place)
{
    return CardOutOfReach("card " + std::to_string(place.card) + " of pile " +
                          std::to_string(place.pile) + " is out of reach");
}

// Tries the keys on copies of the map.
std::vector<UINT> ShortestWay(const CGameField& field, CardPlace goal)
{
    // A breadth-first search: ways are tried in order of length, so the first to arrive is a
    // shortest one. The field's own cursor does not move.
    struct Way {
        CLayoutMap map;
        std::vector<UINT> keys;
    };
    std::set<std::pair<WORD, WORD>> visited;
    for (std::deque<Way> ways{{field.LayoutMap(), {}}}; !ways.empty(); ways.pop_front()) {
        const CardPlace cursor = ways.front().map.GetCursor();
        if (cursor == goal)
            return ways.front().keys;
        // A key that leaves the cursor where it was, or leads to a place already seen, ends that
        // way here. This is what makes the search finish when the goal cannot be reached.
        if (!visited.emplace(cursor.pile, cursor.card).second)
            continue;
        for (const auto& [key, moveCursor] : kArrows) {
            // The front element stays valid while others are added, because a deque keeps
            // references when it grows at its end.
            Way& longer = ways.emplace_back(ways.front());
            (longer.map.*moveCursor)(field.Highlight());
            longer.keys.push_back(key);
        }
    }
    throw OutOfReach(goal);
}

bool ShowsPile(const PileView& view, const CSolEngine& engine, WORD pile)
{
    std::vector<CardView> cards;
    for (const WORD card : engine.CardsIn(pile)) {
        const SolCardDef& def = engine.Definition().cardDefs[card];
        // The engine counts suits and ranks from 1 and the view from 0, so suit 1 is compared as
        // 0.
        cards.push_back({card, def.suit - 1, def.rank - 1, engine.Cards()[card].faceUp != 0});
    }
    const SolPile& state = engine.Piles()[pile];
    // The marker is compared only for stocks and foundations; for a foundation the view holds one
    // less than the engine's value.
    return view.cards == cards && view.visible == (state.visible != 0) &&
           (view.emptyKind != EMPTY_STOCK || view.marker == state.markerValue()) &&
           (view.emptyKind != EMPTY_FOUNDATION || view.marker == state.markerValue() - 1);
}

} // namespace

void FieldPlayer::Play(const LineMove& move, PlayMode mode)
{
    const FieldMetrics& metrics = m_field.Metrics();
    if (move.isTap)
        return Choose(metrics.TopOf(move.from), mode);

    // The lowest card of the run: 3 cards from a pile of 7 begin at card 4.
    const CardPlace run{move.from,
                        static_cast<WORD>(metrics.piles[move.from].cardCount() - move.count)};
    if (mode == PlayMode::DragAndDrop)
        return Drag(run, move.to);
    Choose(run, mode);
    Choose(metrics.TopOf(move.to), mode);
}

void FieldPlayer::Choose(CardPlace place, PlayMode mode)
{
    if (!IsKeyboardMode(mode))
        return Tap(place);
    MoveCursorTo(place);
    m_user.PressKey(VK_RETURN);
}

const LayoutItem& FieldPlayer::ItemOf(CardPlace place) const
{
    const std::vector<LayoutItem>& items = m_field.LayoutMap().Items();
    const auto item = std::ranges::find(items, place, &LayoutItem::Place);
    if (item == items.end())
        throw OutOfReach(place);
    return *item;
}

RECT FieldPlayer::RectOf(CardPlace place) const
{
    CeRect rect = ItemOf(place).rect;
    rect.ClientToScreen(m_field.m_hWnd);
    return rect;
}

POINT FieldPlayer::PointOn(CardPlace place) const
{
    const CeRect rect = ItemOf(place).rect;
    const CePoint middle = rect.CenterPoint();
    // The middle of a card may lie under its neighbour while an edge is still free, so the middles
    // of the four edges are tried as well. Right and bottom lie just outside the rectangle, hence
    // the - 1. The hit test decides whether a point really belongs to the card.
    for (POINT point : std::initializer_list<POINT>{middle,
                                                    {middle.x, rect.top},
                                                    {rect.left, middle.y},
                                                    {rect.right - 1, middle.y},
                                                    {middle.x, rect.bottom - 1}}) {
        const std::optional<LayoutItem> hit = m_field.LayoutMap().HitTest(point);
        if (hit && hit->Place() == place) {
            ClientToScreen(m_field.m_hWnd, &point);
            return point;
        }
    }
    throw OutOfReach(place);
}

void FieldPlayer::Tap(CardPlace place)
{
    m_user.Tap(PointOn(place));
}

// Carries the card until it covers the pile's top card.
void FieldPlayer::Drag(CardPlace from, WORD pile)
{
    const RECT source = RectOf(from);
    const RECT target = RectOf(m_field.Metrics().TopOf(pile));
    const CePoint press = PointOn(from);
    // Moves by the distance between the two corners, so it does not matter where the card is held:
    // pressed at x 30, with the card at 10 and the target at 90, it is let go at 110.
    m_user.Drag(press, press + SIZE{target.left - source.left, target.top - source.top});
}

void FieldPlayer::MoveCursorTo(CardPlace place)
{
    for (const UINT key : ShortestWay(m_field, place))
        m_user.PressKey(key);
    // The way was found on copies of the map, so the real cursor is checked after the real keys.
    if (m_field.LayoutMap().GetCursor() != place)
        throw OutOfReach(place);
}

testing::AssertionResult ViewsEqualEngine(const CGameField& field, const CSolEngine& engine)
{
    const std::vector<PileView>& views = field.Metrics().piles;
    // The counts must agree before the loop, which uses the view's index for the engine's piles.
    if (views.size() != engine.Piles().size())
        return testing::AssertionFailure() << "the field shows " << views.size() << " piles";
    for (WORD pile = 0; pile < views.size(); ++pile) {
        if (!ShowsPile(views[pile], engine, pile))
            return testing::AssertionFailure() << "the view of pile " << pile << " differs";
    }
    return testing::AssertionSuccess();
}
