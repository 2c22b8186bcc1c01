/*
 * Gives picture sizes in pixels and places anchored positions in a window.
 */
#include "engine/layout.h"

#include "appstate/configuration.h"
#include "window/scaling.h"

namespace {

constexpr SIZE kLargeCard{26, 35};
constexpr SIZE kSmallCard{20, 27};

} // namespace

SIZE PictureSize(SIZE designed)
{
    return g_bHighResBuild ? SIZE{SCALEX(designed.cx), SCALEY(designed.cy)} : designed;
}

SIZE CardSize(bool largeCards)
{
    return PictureSize(largeCards ? kLargeCard : kSmallCard);
}

int AnchorCoord(int value, int extent, int grid, Anchor mode)
{
    switch (mode) {
    case ANCHOR_PROPORTIONAL:
        return value * extent / grid;
    case ANCHOR_CENTER:
        // Shifts the grid to the middle of the window: with a grid of 160 and an extent of 640, 80
        // becomes 80 + 240 = 320.
        return value + (extent - grid) / 2;
    case ANCHOR_FAR_EDGE:
        return value + extent - grid;
    default:
        return value;
    }
}
