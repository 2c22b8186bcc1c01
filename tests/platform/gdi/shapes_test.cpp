/*
 * Checks which pixels lines, outlines, fills, patterns and clipping touch, drawn on the fixture's
 * white sheet and compared as rows of letters. The expected rows are exact, so a shape that is off
 * by one pixel fails.
 */
#include "tests/platform/gdi/drawing_fixture.h"

namespace {

using Shapes = DrawingFixture;

TEST_F(Shapes, LinesLeaveOutTheirEndPointInEveryDirection)
{
    // Each line starts where the last one ended and leaves its own end point to the next. The
    // corner (3, 0) is therefore red, drawn by the first red line, and (8, 3) stays white.
    MoveToEx(m_dc, 0, 2, nullptr);
    LineTo(m_dc, 0, 0);
    LineTo(m_dc, 3, 0);
    const ScopedPen red(m_dc, 1, kRed);
    LineTo(m_dc, 3, 2);
    LineTo(m_dc, 0, 2);
    const POINT slope[] = {{5, 0}, {8, 3}};
    Polyline(m_dc, slope, 2);

    EXPECT_THAT(m_dc, Shows(Rows{"###r.r...", //
                                 "#..r..r..", //
                                 "#rrr...r.", //
                                 "........."}));
}

TEST_F(Shapes, AWidePenClosesItsCorners)
{
    // A pen of width 2 covers the given coordinate and the one before it: y = 1 fills rows 0 and
    // 1. The first point is repeated at the end because Polyline does not close a figure.
    const ScopedPen pen(m_dc, 2, kBlue);
    const POINT frame[] = {{1, 1}, {5, 1}, {5, 4}, {1, 4}, {1, 1}};
    Polyline(m_dc, frame, 5);

    EXPECT_THAT(m_dc, Shows(Rows{"bbbbbb.", //
                                 "bbbbbb.", //
                                 "bb..bb.", //
                                 "bbbbbb.", //
                                 "bbbbbb.", //
                                 "......."}));
}

TEST_F(Shapes, AreOutlinedByThePenAndFilledByTheBrush)
{
    const OwnedBrush red(CreateSolidBrush(kRed));
    const OwnedPen noPen(CreatePen(PS_NULL, 1, kBlack));
    SelectObject(m_dc, red.get());
    Rectangle(m_dc, 0, 0, 4, 3);
    // Only one row high, so it is all outline and no red shows.
    Rectangle(m_dc, -1, 4, 4, 5);
    {
        const ScopedSelection pen(m_dc, noPen.get());
        // Without a pen the shape loses its last column and row: it fills columns 5 to 9 and rows
        // 0 to 4.
        RoundRect(m_dc, 5, 0, 11, 6, 4, 4);
    }
    SelectObject(m_dc, GetStockObject(HOLLOW_BRUSH));
    Rectangle(m_dc, 11, 0, 14, 3);

    EXPECT_THAT(m_dc, Shows(Rows{"####..rrr..###", //
                                 "#rr#.rrrrr.#.#", //
                                 "####.rrrrr.###", //
                                 ".....rrrrr....", //
                                 "####..rrr....."}));
}

TEST_F(Shapes, APatternInvertsInTheContextsColorsAndUndoesItself)
{
    const WORD rows[] = {0x80, 0x40};
    const OwnedBrush brush(CreatePatternBrush(OwnedBitmap(CreateBitmap(2, 2, 1, 1, rows)).get()));
    SelectObject(m_dc, brush.get());
    // Set bits of the pattern take the background color and clear ones the text color, black.
    // White inverted with white ^ red gives red, and with black stays white. The pattern is
    // aligned to the sheet, not to the rectangle, so row 0 is red at the even columns 2 and 4.
    SetBkColor(m_dc, kWhite ^ kRed);

    PatBlt(m_dc, 1, 0, 4, 2, PATINVERT);
    EXPECT_THAT(m_dc, Shows(Rows{"..r.r.", ".r.r.."}));
    PatBlt(m_dc, 1, 0, 4, 2, PATINVERT);
    EXPECT_THAT(m_dc, Shows(Rows{"......", "......"}));
}

TEST_F(Shapes, AnEdgeShrinksTheRectangleThatItFrames)
{
    RECT rect{0, 0, 4, 3};
    ASSERT_TRUE(DrawEdge(m_dc, &rect, BDR_RAISEDOUTER, BF_RECT | BF_ADJUST | BF_MONO));
    // BF_ADJUST has shrunk the rectangle to {1, 1, 3, 2}, the inside of the frame.
    FillSolidRect(m_dc, rect, kRed);
    EXPECT_THAT(m_dc, Shows(Rows{"####.", "#rr#.", "####."}));
}

TEST_F(Shapes, ClippingNarrowsUntilTheContextIsRestored)
{
    {
        const ScopedContextState saved(m_dc);
        IntersectClipRect(m_dc, 1, 0, 9, 2);
        // The two clips leave {1, 0, 3, 1}, so two pixels are inverted. The empty clip further
        // down would stop all drawing if it outlasted this scope.
        IntersectClipRect(m_dc, -5, 0, 3, 1);
        InvertRect(m_dc, &kSheet);
        EXPECT_EQ(IntersectClipRect(m_dc, 5, 5, 6, 6), NULLREGION);
    }
    FillSolidRect(m_dc, {3, 1, 4, 2}, kRed);
    EXPECT_THAT(m_dc, Shows(Rows{".##..", "...r."}));
}

TEST_F(Shapes, AnOpaqueTextRectangleIsFilledEvenUpsideDown)
{
    // Top and bottom are swapped, and still row 1 is filled.
    const RECT band{1, 2, 3, 1};
    SetBkColor(m_dc, kBlue);
    ExtTextOutW(m_dc, 0, 0, ETO_OPAQUE, &band, nullptr, 0, nullptr);
    EXPECT_THAT(m_dc, Shows(Rows{"....", ".bb.", "...."}));
}

} // namespace
