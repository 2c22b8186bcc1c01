// Brings the views after the engine, one change at a time. With animation on, each is shown.
#include "gamefield/game_field.h"

#include <algorithm>

namespace {

// A run is shown at the start of each leg but the last, so never at its destination.
constexpr int kAnimationLegs = 5;
constexpr int kAnimationFrames = 4;
constexpr int kFractionBits = 8;

int AnimatedCoord(int from, int to, int frame)
{
    // The division by the number of legs is done in 1/256 pixel so that little is lost. From 100
    // to 200 a leg is 25600 / 5 = 5120, and frames 0 to 3 give 100, 120, 140 and 160.
    const int leg = ((to - from) << kFractionBits) / kAnimationLegs;
    return ((from << kFractionBits) + frame * leg) >> kFractionBits;
}

void SetCardsFaceUp(PileView& view, CardRange range, bool faceUp)
{
    for (CardView& card : std::span(view.cards).subspan(range.start, range.count))
        card.faceUp = faceUp;
}

void ReversePile(PileView& view)
{
    std::ranges::reverse(view.cards);
}

void PermutePile(PileView& view, WORD step)
{
    ShuffleCards(view.cards, step, Shuffle::Forward);
}

void SetMarkers(PileView& view, WORD value)
{
    if (view.emptyKind == EMPTY_STOCK) {
        view.marker = value;
    } else if (view.emptyKind == EMPTY_FOUNDATION) {
        // The low byte holds the rank and the high byte the suit, both from one, with zero for
        // none: 0x0203 becomes rank 2 and suit 1.
        view.marker = LOBYTE(value) - 1;
        view.markerSuit = HIBYTE(value) - 1;
    }
}

} // namespace

void CGameField::ApplyChanges(const ChangeList& changes)
{
    // The order matters, because each range is resolved against the pile's cards as the changes
    // before it left them.
    for (const ChangeRecord& change : changes)
        ApplyChange(change);
    if (!m_bAnimation)
        Redraw();
}

void CGameField::ApplyChange(const ChangeRecord& change)
{
    PileView& view = m_metrics.piles[change.pile];
    const CardRange range =
        SelectRange(change.rangeMode, change.offset, change.count, view.cardCount());
    switch (change.op) {
    case CHANGE_MOVE_CARDS: {
        // The insertion point is counted without the run, which is taken out first: moving 2 cards
        // within a pile of 7 leaves 5.
        const int otherCards = m_metrics.piles[change.pile2].cardCount() -
                               (change.pile2 == change.pile ? range.count : 0);
        // MoveCards redraws by itself, so this case skips the redraw at the end.
        return MoveCards(change.pile, range, change.pile2,
                         InsertionPoint(change.destMode, change.destOffset, range, otherCards));
    }
    case CHANGE_FACE:
        SetCardsFaceUp(view, range, change.value != 0);
        break;
    case CHANGE_VISIBLE:
        view.visible = change.value != 0;
        break;
    case CHANGE_REVERSE:
        ReversePile(view);
        break;
    case CHANGE_MARKERS:
        SetMarkers(view, change.value);
        break;
    case CHANGE_SHUFFLE:
        PermutePile(view, change.value);
        break;
    }
    if (m_bAnimation)
        Redraw();
}

void CGameField::MoveCards(WORD source, CardRange run, WORD target, WORD position)
{
    PileView& from = m_metrics.piles[source];
    PileView& to = m_metrics.piles[target];
    std::optional<RunImage> travelling;
    // The image is drawn from the source's views, so it is made before the run leaves them.
    if (m_bAnimation && from.visible && to.visible)
        travelling = CreateDragImage(source, run);

    const std::vector<CardView> cards = TakeCards(from.cards, run);
    // This puts a picture without the run into the back buffer, over which the sprite can travel.
    if (m_bAnimation && from.visible)
        Redraw();
    if (travelling) {
        Animate(Sprite(std::move(travelling->image)),
                m_pLayoutMap->GetCardPosition(source, run.start),
                m_pLayoutMap->GetCardPosition(target, position));
    }
    InsertCards(to.cards, position, cards);
    if (m_bAnimation && to.visible)
        Redraw();
}

void CGameField::MoveCardViews(CardPlace from, WORD target)
{
    PileView& to = m_metrics.piles[target];
    InsertCards(to.cards, to.cardCount(),
                TakeCards(m_metrics.piles[from.pile].cards, RunFrom(from)));
}

void CGameField::Animate(Sprite sprite, POINT from, POINT to)
{
    for (int frame = 0; frame < kAnimationFrames; ++frame) {
        sprite.Show(m_backBuffer.Context(),
                    {AnimatedCoord(from.x, to.x, frame), AnimatedCoord(from.y, to.y, frame)});
        BlitToWindow();
        // The sprite leaves the back buffer after the window has its copy, so that the next frame
        // starts from the field alone.
        sprite.Hide(m_backBuffer.Context());
    }
}
