#include "platform/gdi/screen.h"
#include "tests/platform/gdi/drawing_test.h"

namespace {

using platform::Region;

class ScreenContexts : public DrawingTest {
protected:
    ScreenContexts()
    {
        FillSolidRect(whole, kSheet, kWhite);
        screen.TakeDamage();
    }

    platform::Screen& screen = platform::Screen::Current();
    const HDC whole = screen.OpenContext({}, kSheet);
};

TEST_F(ScreenContexts, DrawFromTheirOriginWithinTheirRegionAndRecordTheDamage)
{
    const HDC view = screen.OpenContext({2, 1}, Region(RECT{1, 0, 5, 3}) - RECT{3, 1, 4, 2});
    FillSolidRect(view, {0, 0, 50, 50}, kRed);

    EXPECT_THAT(whole, Shows(Rows{"......", "..r.r.", "..rrr.", "......"}));
    const RECT damage = screen.TakeDamage();
    const RECT expected{2, 1, 5, 3};
    EXPECT_TRUE(EqualRect(&damage, &expected));
    const RECT furtherDamage = screen.TakeDamage();
    EXPECT_TRUE(IsRectEmpty(&furtherDamage));

    EXPECT_FALSE(DeleteDC(view));
    EXPECT_FALSE(screen.CloseContext(dc));
    EXPECT_TRUE(screen.CloseContext(view));
}

TEST_F(ScreenContexts, ReportABlitOnceItsPixelsAreThere)
{
    std::vector<COLORREF> seen;
    const HDC view = screen.OpenContext({}, kSheet, [&] { seen.push_back(GetPixel(whole, 0, 0)); });
    FillSolidRect(view, kSheet, kRed);
    FillSolidRect(dc, kSheet, kBlue);
    BitBlt(view, 0, 0, 1, 1, dc, 0, 0, SRCCOPY);
    EXPECT_THAT(seen, testing::ElementsAre(kBlue));
}

TEST_F(ScreenContexts, ScrollingReadsEveryPartBeforeItIsOverwritten)
{
    FillSolidRect(whole, {0, 0, 2, 1}, kRed);
    FillSolidRect(whole, {0, 1, 2, 2}, kBlue);
    screen.Scroll(Region(RECT{0, 1, 1, 2}) | RECT{0, 2, 2, 3}, {0, 1});
    EXPECT_THAT(whole, Shows(Rows{"rr", "rb", "bb"}));
}

} // namespace
