/*
 * Checks rectangle arithmetic without a device: a table of cases runs through the three combining
 * functions, and a second test probes which edges belong to a rectangle.
 */
#include "platform/geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(Rectangles, CombineInPlaceAndReportEmptyResultsAsZero)
{
    struct Case {
        const char* name;
        BOOL (*combine)(RECT*, const RECT*, const RECT*);
        RECT other;
        RECT expected;
    };
    constexpr RECT kSquare{10, 10, 20, 20};
    const Case cases[] = {
        {"overlap", IntersectRect, {15, 5, 30, 12}, {15, 10, 20, 12}},
        {"touching is no overlap", IntersectRect, {20, 10, 30, 20}, {}},
        {"enclosure", UnionRect, {30, 0, 40, 5}, {10, 0, 40, 20}},
        {"an empty one adds nothing", UnionRect, {50, 50, 50, 60}, kSquare},
        {"a whole side comes off", SubtractRect, {0, 14, 30, 30}, {10, 10, 20, 14}},
        {"a corner does not", SubtractRect, {15, 15, 30, 30}, kSquare},
        {"nor a band through the middle", SubtractRect, {0, 12, 30, 14}, kSquare},
        {"nothing remains", SubtractRect, {0, 0, 30, 30}, {}},
    };
    for (const Case& test : cases) {
        RECT rect = kSquare;
        // The result overwrites the first source, so a function must read its input before it
        // writes. It returns zero exactly when the result is empty: {20, 10, 30, 20} only touches
        // the square at x = 20.
        EXPECT_EQ(test.combine(&rect, &rect, &test.other), !IsRectEmpty(&test.expected))
            << test.name;
        EXPECT_TRUE(EqualRect(&rect, &test.expected)) << test.name;
    }
}

TEST(Rectangles, LeaveOutTheirRightAndBottomEdges)
{
    const RECT rect{1, 2, 5, 6};
    // Columns 1 to 4 and rows 2 to 5 are inside.
    EXPECT_TRUE(PtInRect(&rect, {1, 2}));
    EXPECT_FALSE(PtInRect(&rect, {5, 2}));
    EXPECT_FALSE(PtInRect(&rect, {1, 6}));
}

} // namespace
