/*
 * Checks the scaling values on three screens, and that a second measurement changes nothing.
 */
#include "platform/windowing.h"
#include "tests/support/scaled_device.h"
#include "window/scaling.h"

#include <gtest/gtest.h>

TEST(Scaling, FollowsTheScreen)
{
    const struct {
        platform::ScreenMode screen;
        int ten, minusOne;
        bool vga, square, intermediate;
    } cases[] = {
        {{{240, 320}, 96}, 10, 0, false, false, false},
        {{{320, 320}, 131}, 14, 0, false, true, true},
        {{{480, 640}, 192}, 20, -1, true, false, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.screen.dpi);
        const ScaledDevice device({.screen = expected.screen});
        EXPECT_EQ(SCALEX(10), expected.ten);
        EXPECT_EQ(SCALEY(-1), expected.minusOne);
        EXPECT_EQ(g_bIsVGA, expected.vga);
        EXPECT_EQ(g_bSquareScreen, expected.square);
        EXPECT_EQ(IsIntermediateFontScale(), expected.intermediate);
        EXPECT_NE(IsStandardFontScale(), expected.intermediate);
    }
}

TEST(Scaling, MeasuresOnlyOnce)
{
    // Forgets earlier measurements, so the first pass measures 192 dpi; the second must keep those
    // values although its screen has 96.
    ResetWindowLibrary();
    for (const int dpi : {192, 96}) {
        const TestDevice device({.screen = {{480, 640}, dpi}});
        HIDPI_InitScaling();
        EXPECT_EQ(g_HIDPI_NWFontScale, 2.0);
        EXPECT_EQ(g_HIDPI_BorderPixels, 2);
        EXPECT_EQ(g_HIDPI_IconPixels, 32);
        EXPECT_EQ(g_HIDPI_IconPixels_Special, 24);
    }
    ResetWindowLibrary();
}
