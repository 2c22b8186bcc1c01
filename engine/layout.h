// From a record's layout units to pixels.
#pragma once

#include "engine/record_format.h"

// A length that belongs to the card pictures, given for 96 dots per inch, in pixels. The
// low-resolution pictures keep their size on every screen.
SIZE PictureSize(SIZE designed);

SIZE CardSize(bool largeCards);

// Where a loaded position lies in a window of the given extent.
int AnchorCoord(int value, int extent, int grid, Anchor mode);
