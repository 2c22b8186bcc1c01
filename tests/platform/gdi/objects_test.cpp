/*
 * Checks how long GDI objects live: the count of live objects follows creation and deletion, calls
 * refuse handles that were deleted, and a system brush outlasts DeleteObject.
 */
#include "tests/platform/gdi/drawing_fixture.h"

namespace {

using Objects = DrawingFixture;

TEST_F(Objects, AContextMayBeDeletedBeforeItsSelectedBitmap)
{
    const auto before = platform::LiveGdiObjectCount();
    const HDC buffer = CreateCompatibleDC(m_dc);
    const HBITMAP bitmap = CreateCompatibleBitmap(m_dc, 4, 4);
    SelectObject(buffer, bitmap);
    EXPECT_EQ(platform::LiveGdiObjectCount(), before + 2);

    // The context goes first, with the bitmap still selected, and that must leave the bitmap for
    // its own DeleteObject to free.
    EXPECT_TRUE(DeleteDC(buffer));
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_EQ(platform::LiveGdiObjectCount(), before);
}

TEST_F(Objects, StaleHandlesFailWhileASelectedObjectServesOn)
{
    const HBRUSH brush = CreateSolidBrush(kRed);
    const HDC gone = CreateCompatibleDC(m_dc);
    EXPECT_EQ(SelectObject(m_dc, brush), GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
    DeleteDC(gone);

    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_FALSE(DeleteObject(m_dc));
    EXPECT_EQ(SelectObject(m_dc, brush), nullptr);
    EXPECT_FALSE(FillRect(m_dc, &kSheet, brush));
    EXPECT_FALSE(BitBlt(m_dc, 0, 0, 1, 1, gone, 0, 0, SRCCOPY));
    EXPECT_FALSE(LineTo(gone, 1, 1));

    // The deleted brush is still the one selected, so it fills in red. The top outline lies at y =
    // -1 and the bottom one at y = 1, so row 0 shows only the two sides and one filled pixel.
    Rectangle(m_dc, 0, -1, 3, 2);
    EXPECT_THAT(m_dc, Shows(Rows{"#r#"}));
}

TEST_F(Objects, SystemBrushesSurviveBeingDeleted)
{
    const HBRUSH brush = GetSysColorBrush(COLOR_HIGHLIGHT | SYS_COLOR_INDEX_FLAG);
    DeleteObject(brush);
    EXPECT_TRUE(FillRect(m_dc, &kSheet, brush));
    EXPECT_EQ(GetPixel(m_dc, 0, 0), GetSysColor(COLOR_HIGHLIGHT));
}

} // namespace
