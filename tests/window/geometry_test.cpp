/*
 * Pins down the arithmetic of points, sizes and rectangles with small fixed values.
 */
#include "tests/window/window_test.h"

TEST(Geometry, PackedValuesKeepTheirSigns)
{
    // The low word is x and the high word y, both signed: 0x8000 is -32768.
    EXPECT_EQ(CePoint(MAKELONG(0xFFFF, 0x8000)), CePoint(-1, -32768));
    EXPECT_EQ(CeSize(MAKELONG(1, 0xFFFF)), CeSize(1, -1));
}

TEST(Geometry, PointsAndSizesMoveEachOtherAndRectangles)
{
    const CeRect rect(10, 20, 30, 50);
    EXPECT_EQ(CePoint(5, 7) - CePoint(2, 3), CeSize(3, 4));
    EXPECT_EQ(CeSize(5, 7) - CePoint(2, 3), CePoint(3, 4));
    EXPECT_EQ(CePoint(1, 2) + &rect, CeRect(11, 22, 31, 52));
    EXPECT_EQ(CeSize(1, 2) - &rect, CeRect(9, 18, 29, 48));
    // -3 / 2 is rounded towards zero, so the centre is -1 and not -2.
    EXPECT_EQ(CeRect(-3, -3, 0, 0).CenterPoint(), CePoint(-1, -1));
}

TEST(Geometry, CornersAreTheRectangleItself)
{
    CeRect rect(CePoint(1, 2), CeSize(2, 2));
    rect.TopLeft().Offset(10, 10);
    rect.BottomRight().y = 40;
    // The corners are references, and nothing reorders the edges: left 11 may exceed right 3.
    EXPECT_EQ(rect, CeRect(11, 12, 3, 40));
}

TEST(Geometry, ARectangleInflatesByItsSizeAndFourAmountsBySide)
{
    const CeRect amount(10, 20, 13, 25);
    CeRect rect(100, 100, 200, 200);
    // The amount is 3 wide and 5 high, and each side moves by that much.
    EXPECT_EQ(rect + &amount, CeRect(97, 95, 203, 205));
    EXPECT_EQ(rect - &amount, CeRect(103, 105, 197, 195));
    rect.DeflateRect(1, 2, 3, 4);
    EXPECT_EQ(rect, CeRect(101, 102, 197, 196));
}

TEST(Geometry, RectanglesApartHaveANullIntersection)
{
    const CeRect a(1, 1, 5, 5);
    const CeRect b(5, 1, 9, 7);
    // They only touch at x = 5, which the right edge excludes.
    EXPECT_TRUE((a & b).IsRectNull());
    EXPECT_EQ(a | b, CeRect(1, 1, 9, 7));
}
