/*
 * Works out, from pile sizes alone, which cards an action takes and where they go.
 */
#include "engine/pile_operations.h"

#include <algorithm>

CardRange SelectRange(RangeMode mode, WORD offset, WORD count, int pileSize)
{
    const auto between = [&](int start, int end) {
        // The cast makes 0xFFFF count as -1, which is then clamped to 0.
        const int first = std::clamp<int>(static_cast<SHORT>(start), 0, pileSize);
        return CardRange{first, std::clamp<int>(static_cast<SHORT>(end), first, pileSize) - first};
    };
    switch (mode) {
    case RANGE_FROM_BOTTOM:
        return between(offset, pileSize - count);
    case RANGE_FROM_TOP:
        // With 7 cards, a count of 2 and an offset of 1, this selects positions 4 and 5.
        return between(pileSize - count - offset, pileSize - offset);
    case RANGE_ABSOLUTE:
        return between(offset, offset + count);
    default:
        return {};
    }
}

int InsertionPoint(DestMode mode, WORD destOffset, CardRange source, int pileSize)
{
    switch (mode) {
    case DEST_FROM_TOP:
        return std::max(pileSize - destOffset, 0);
    case DEST_ABSOLUTE:
        return std::min<int>(destOffset, pileSize);
    default:
        return std::min(source.start, pileSize);
    }
}
