/*
 * Checks contexts that draw straight to the screen. Each test draws through one or more of them
 * and reads the result back through m_whole, which covers the whole sheet.
 */
#include "platform/gdi/screen.h"
#include "tests/platform/gdi/drawing_fixture.h"

namespace {

using platform::Region;

class ScreenContexts : public DrawingFixture {
protected:
    ScreenContexts()
    {
        FillSolidRect(m_whole, kSheet, kWhite);
        // Drops the damage of the clearing, so that a test finds only its own.
        m_screen.TakeDamage();
    }

    platform::Screen& m_screen = platform::Screen::Current();
    const HDC m_whole = m_screen.OpenContext({}, kSheet);
};

TEST_F(ScreenContexts, DrawFromTheirOriginWithinTheirRegionAndRecordTheDamage)
{
    // The region is in screen coordinates, not the view's: the hole at (3, 1) stays there although
    // the view starts at (2, 1). The damage is the rectangle around what was drawn, and taking it
    // empties it.
    const HDC view = m_screen.OpenContext({2, 1}, Region(RECT{1, 0, 5, 3}) - RECT{3, 1, 4, 2});
    FillSolidRect(view, {0, 0, 50, 50}, kRed);

    EXPECT_THAT(m_whole, Shows(Rows{"......", "..r.r.", "..rrr.", "......"}));
    const RECT damage = m_screen.TakeDamage();
    const RECT expected{2, 1, 5, 3};
    EXPECT_TRUE(EqualRect(&damage, &expected));
    const RECT furtherDamage = m_screen.TakeDamage();
    EXPECT_TRUE(IsRectEmpty(&furtherDamage));

    EXPECT_FALSE(DeleteDC(view));
    EXPECT_FALSE(m_screen.CloseContext(m_dc));
    EXPECT_TRUE(m_screen.CloseContext(view));
}

TEST_F(ScreenContexts, ReportABlitOnceItsPixelsAreThere)
{
    std::vector<COLORREF> seen;
    const HDC view =
        m_screen.OpenContext({}, kSheet, [&] { seen.push_back(GetPixel(m_whole, 0, 0)); });
    FillSolidRect(view, kSheet, kRed);
    FillSolidRect(m_dc, kSheet, kBlue);
    // Only the blit runs the callback, and by then the blue pixel can be read.
    BitBlt(view, 0, 0, 1, 1, m_dc, 0, 0, SRCCOPY);
    EXPECT_THAT(seen, testing::ElementsAre(kBlue));
}

TEST_F(ScreenContexts, ScrollingReadsEveryPartBeforeItIsOverwritten)
{
    FillSolidRect(m_whole, {0, 0, 2, 1}, kRed);
    FillSolidRect(m_whole, {0, 1, 2, 2}, kBlue);
    // The region names the targets. Row 2 must be copied from row 1 before (0, 1) turns red, or
    // (0, 2) would be red too.
    m_screen.Scroll(Region(RECT{0, 1, 1, 2}) | RECT{0, 2, 2, 3}, {0, 1});
    EXPECT_THAT(m_whole, Shows(Rows{"rr", "rb", "bb"}));
}

} // namespace
