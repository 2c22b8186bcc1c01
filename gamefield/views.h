// The game as the field shows it. The views follow the engine one step at a time, so during a move
// they lag behind it.
#pragma once

#include "engine/record_format.h"

#include <vector>

// In place of a card's position: the base of an empty pile.
constexpr WORD kPileBase = 0xFFFF;

struct CardPlace {
    WORD pile = kNoPile;
    WORD card = kPileBase;

    bool IsNowhere() const { return pile == kNoPile; }
    bool IsCard() const { return card != kPileBase; }
    bool operator==(const CardPlace&) const = default;
};

// Here suits and ranks count from 0.
struct CardView {
    WORD cardId;
    int suit;
    int rank;
    bool faceUp;

    bool operator==(const CardView&) const = default;
};

struct PileView {
    int x = 0;
    int y = 0;
    int fanLimit = 0; // 0 for none
    Anchor fanLimitAnchor = ANCHOR_CARD_UNITS;
    WORD depthKey = 0;
    bool visible = false;
    Fan fan = FAN_NONE;
    EmptyKind emptyKind = EMPTY_OPEN;
    Anchor anchorX = ANCHOR_CARD_UNITS;
    Anchor anchorY = ANCHOR_CARD_UNITS;
    std::vector<CardView> cards; // bottom first
    int marker = 0;              // a stock's picture; a foundation's base rank, or -1
    int markerSuit = 0;          // a foundation's base suit, or -1

    WORD cardCount() const { return static_cast<WORD>(cards.size()); }
};

struct FieldMetrics {
    bool bigCards = false;
    int cardWidth = 0;
    int cardHeight = 0;
    int stepX = 0; // of a fan that has room
    int stepY = 0;
    std::vector<PileView> piles;

    SIZE CardSize() const { return {cardWidth, cardHeight}; }
    WORD pileCount() const { return static_cast<WORD>(piles.size()); }
    bool IsTop(CardPlace place) const { return place == TopOf(place.pile); }
    const CardView& CardAt(CardPlace place) const { return piles[place.pile].cards[place.card]; }

    // The top card, or the base of an empty pile.
    CardPlace TopOf(WORD pile) const
    {
        const WORD count = piles[pile].cardCount();
        return {pile, count > 0 ? static_cast<WORD>(count - 1) : kPileBase};
    }
};
