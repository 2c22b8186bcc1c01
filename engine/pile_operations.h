// What actions do to the order of a pile, bottom card first. The engine applies this to its cards
// and the game field to their views, so that the two cannot drift apart.
#pragma once

#include "engine/record_format.h"

#include <vector>

struct CardRange {
    int start;
    int count;
};

// Positions outside the pile select nothing.
CardRange SelectRange(RangeMode mode, WORD offset, WORD count, int pileSize);

// Where moved cards go in a pile that has `pileSize` other cards.
int InsertionPoint(DestMode mode, WORD destOffset, CardRange source, int pileSize);

template <class Card>
std::vector<Card> TakeCards(std::vector<Card>& pile, CardRange range)
{
    const auto first = pile.begin() + range.start;
    std::vector<Card> run(first, first + range.count);
    pile.erase(first, first + range.count);
    return run;
}

template <class Card>
void InsertCards(std::vector<Card>& pile, int position, const std::vector<Card>& run)
{
    pile.insert(pile.begin() + position, run.begin(), run.end());
}

enum class Shuffle { Forward, Backward };

// Going backward undoes going forward with the same seed.
template <class Card>
void ShuffleCards(std::vector<Card>& pile, WORD seed, Shuffle direction)
{
    const std::size_t size = pile.size();
    for (std::size_t step = 0; step < size; ++step) {
        const std::size_t position = direction == Shuffle::Forward ? step : size - 1 - step;
        std::swap(pile[position], pile[(position + 1) * seed % size]);
    }
}
