// The screen's metrics, and the rule that turns a length designed for 96 dots per inch into pixels.
#pragma once

#include "platform/types.h"

extern "C" {

// All zero until HIDPI_InitScaling has run, and constant from then on.
extern int g_HIDPI_LogPixelsX;
extern int g_HIDPI_LogPixelsY;
extern int g_HIDPI_IconPixels;
extern int g_HIDPI_IconPixels_Special;
extern int g_HIDPI_BorderPixels;
extern double g_HIDPI_NWFontScale;
extern bool g_bIsVGA;
extern BOOL g_bSquareScreen;

// Measures the screen. Only the first call does anything.
void HIDPI_InitScaling();
}

constexpr int kDesignDpi = 96;

inline int SCALEX(int length)
{
    return (length * g_HIDPI_LogPixelsX + kDesignDpi / 2) / kDesignDpi;
}

inline int SCALEY(int length)
{
    return (length * g_HIDPI_LogPixelsY + kDesignDpi / 2) / kDesignDpi;
}

// Screens between the two resolutions that there are pictures for get the compact layouts.
inline bool IsIntermediateFontScale()
{
    return g_HIDPI_NWFontScale > 1.0 && g_HIDPI_NWFontScale < 2.0;
}

inline bool IsStandardFontScale()
{
    return g_HIDPI_NWFontScale == 1.0 || g_HIDPI_NWFontScale == 2.0;
}
