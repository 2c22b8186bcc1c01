// The actions that events are made of, by what they mean.
#pragma once

#include "engine/record_format.h"

namespace gamedb {

// Some cards of a pile; fewer, or none, when the pile runs short.
struct PileCards {
    WORD pile;
    RangeMode mode;
    WORD count;
};

constexpr PileCards TopCard(WORD pile)
{
    return {pile, RANGE_FROM_TOP, 1};
}

constexpr PileCards BottomCards(WORD pile, WORD count)
{
    return {pile, RANGE_ABSOLUTE, count};
}

constexpr PileCards WholePile(WORD pile)
{
    return {pile, RANGE_FROM_BOTTOM, 0};
}

constexpr SolAction MoveOnto(PileCards cards, WORD destination)
{
    return {.kind = ACTION_MOVE_CARDS,
            .rangeMode = cards.mode,
            .pile = cards.pile,
            .count = cards.count,
            .pile2 = destination,
            .destMode = DEST_FROM_TOP};
}

constexpr SolAction SetFaceUp(PileCards cards, bool faceUp)
{
    return {.kind = ACTION_SET_CARDS,
            .rangeMode = cards.mode,
            .pile = cards.pile,
            .count = cards.count,
            .attribute = ATTR_FACE_UP,
            .value = faceUp};
}

constexpr SolAction SetPile(WORD pile, Attribute attribute, WORD value = 0)
{
    return {.kind = ACTION_SET_PILE, .pile = pile, .attribute = attribute, .value = value};
}

} // namespace gamedb
