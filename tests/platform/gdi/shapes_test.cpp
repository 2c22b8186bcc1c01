#include "tests/platform/gdi/drawing_test.h"

namespace {

using Shapes = DrawingTest;

TEST_F(Shapes, LinesLeaveOutTheirEndPointInEveryDirection)
{
    MoveToEx(dc, 0, 2, nullptr);
    LineTo(dc, 0, 0);
    LineTo(dc, 3, 0);
    const ScopedPen red(dc, 1, kRed);
    LineTo(dc, 3, 2);
    LineTo(dc, 0, 2);
    const POINT slope[] = {{5, 0}, {8, 3}};
    Polyline(dc, slope, 2);

    EXPECT_THAT(dc, Shows(Rows{"###r.r...", //
                               "#..r..r..", //
                               "#rrr...r.", //
                               "........."}));
}

TEST_F(Shapes, AWidePenClosesItsCorners)
{
    const ScopedPen pen(dc, 2, kBlue);
    const POINT frame[] = {{1, 1}, {5, 1}, {5, 4}, {1, 4}, {1, 1}};
    Polyline(dc, frame, 5);

    EXPECT_THAT(dc, Shows(Rows{"bbbbbb.", //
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
    SelectObject(dc, red.get());
    Rectangle(dc, 0, 0, 4, 3);
    Rectangle(dc, -1, 4, 4, 5);
    {
        const ScopedSelection pen(dc, noPen.get());
        RoundRect(dc, 5, 0, 11, 6, 4, 4);
    }
    SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
    Rectangle(dc, 11, 0, 14, 3);

    EXPECT_THAT(dc, Shows(Rows{"####..rrr..###", //
                               "#rr#.rrrrr.#.#", //
                               "####.rrrrr.###", //
                               ".....rrrrr....", //
                               "####..rrr....."}));
}

TEST_F(Shapes, APatternInvertsInTheContextsColorsAndUndoesItself)
{
    const WORD rows[] = {0x80, 0x40};
    const OwnedBrush brush(CreatePatternBrush(OwnedBitmap(CreateBitmap(2, 2, 1, 1, rows)).get()));
    SelectObject(dc, brush.get());
    SetBkColor(dc, kWhite ^ kRed);

    PatBlt(dc, 1, 0, 4, 2, PATINVERT);
    EXPECT_THAT(dc, Shows(Rows{"..r.r.", ".r.r.."}));
    PatBlt(dc, 1, 0, 4, 2, PATINVERT);
    EXPECT_THAT(dc, Shows(Rows{"......", "......"}));
}

TEST_F(Shapes, AnEdgeShrinksTheRectangleThatItFrames)
{
    RECT rect{0, 0, 4, 3};
    ASSERT_TRUE(DrawEdge(dc, &rect, BDR_RAISEDOUTER, BF_RECT | BF_ADJUST | BF_MONO));
    FillSolidRect(dc, rect, kRed);
    EXPECT_THAT(dc, Shows(Rows{"####.", "#rr#.", "####."}));
}

TEST_F(Shapes, ClippingNarrowsUntilTheContextIsRestored)
{
    {
        const ScopedContextState saved(dc);
        IntersectClipRect(dc, 1, 0, 9, 2);
        IntersectClipRect(dc, -5, 0, 3, 1);
        InvertRect(dc, &kSheet);
        EXPECT_EQ(IntersectClipRect(dc, 5, 5, 6, 6), NULLREGION);
    }
    FillSolidRect(dc, {3, 1, 4, 2}, kRed);
    EXPECT_THAT(dc, Shows(Rows{".##..", "...r."}));
}

TEST_F(Shapes, AnOpaqueTextRectangleIsFilledEvenUpsideDown)
{
    const RECT band{1, 2, 3, 1};
    SetBkColor(dc, kBlue);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &band, nullptr, 0, nullptr);
    EXPECT_THAT(dc, Shows(Rows{"....", ".bb.", "...."}));
}

} // namespace
