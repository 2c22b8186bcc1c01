// The lengths that the chooser's layout and its painting share.
#pragma once

#include "window/scaling.h"

// A length is scaled, except on a screen with an intermediate font scale: that has the
// low-resolution pictures, and so gets plain pixels, often a few more of them for its larger font.
struct Length {
    int scaled; // at 96 dots per inch
    int compact = scaled;
};

constexpr Length kRowHeight{15};
constexpr int kButtonHeight = 20; // scaled on every screen

inline int Across(Length length)
{
    return IsIntermediateFontScale() ? length.compact : SCALEX(length.scaled);
}

inline int Down(Length length)
{
    return IsIntermediateFontScale() ? length.compact : SCALEY(length.scaled);
}
