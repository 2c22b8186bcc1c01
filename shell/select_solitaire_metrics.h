// The chooser's lengths. They are scaled, except on a screen with an intermediate font scale: that
// has the low-resolution pictures, and so gets plain pixels, often a few more of them.
#pragma once

#include "window/scaling.h"

constexpr int kRowHeight = 15;
constexpr int kButtonHeight = 20;

inline int Across(int length, int compactPixels)
{
    return IsIntermediateFontScale() ? compactPixels : SCALEX(length);
}

inline int Across(int length)
{
    return Across(length, length);
}

inline int Down(int length)
{
    return IsIntermediateFontScale() ? length : SCALEY(length);
}
