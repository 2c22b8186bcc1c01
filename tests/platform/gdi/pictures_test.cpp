#include "platform/gdi/screen.h"
#include "tests/platform/gdi/drawing_test.h"

namespace {

constexpr UINT kBitmap = 900;
constexpr UINT kTruncatedBitmap = 901;
constexpr UINT kIcon = 904;

class Pictures : public DrawingTest {
protected:
    OwnedBitmap bitmap{LoadBitmapW(nullptr, MAKEINTRESOURCE(kBitmap))};
    MemoryContext picture{dc, bitmap.get()};
};

TEST_F(Pictures, AreCopiedKeyedAndStretched)
{
    FillSolidRect(dc, {3, 0, 5, 2}, kBlue);
    BitBlt(dc, 0, 0, 2, 2, picture.Get(), 0, 0, SRCCOPY);
    TransparentImage(dc, 3, 0, 2, 2, picture.Get(), 0, 0, 2, 2, kWhite);
    TransparentImage(dc, 6, 0, 1, 2, bitmap.get(), 0, 0, 1, 2, kRed);
    StretchBlt(dc, 8, 0, 4, 2, picture.Get(), 0, 1, 2, 1, SRCCOPY);

    EXPECT_THAT(dc, Shows(Rows{"r..rb...bb##", //
                               "b#.b#.b.bb##"}));
}

TEST_F(Pictures, ABlitIsCutToBothSurfaces)
{
    FillSolidRect(dc, {0, 0, 5, 3}, kRed);
    EXPECT_TRUE(BitBlt(dc, -1, -1, 9, 9, picture.Get(), 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(dc, 2, 0, 9, 9, picture.Get(), -1, -1, SRCCOPY));
    EXPECT_TRUE(BitBlt(dc, 0, 0, 9, 9, picture.Get(), 500, 500, SRCCOPY));
    EXPECT_FALSE(TransparentImage(dc, 0, 0, 3, 3, picture.Get(), 0, 0, 3, 3, kWhite));

    EXPECT_THAT(dc, Shows(Rows{"#rrrr.", "rrrr..", "rrrb#."}));
}

TEST_F(Pictures, AnOverlappingBlitMovesThePixelsUnsmeared)
{
    BitBlt(dc, 0, 0, 2, 2, picture.Get(), 0, 0, SRCCOPY);
    BitBlt(dc, 1, 1, 2, 2, dc, 0, 0, SRCCOPY);
    EXPECT_THAT(dc, Shows(Rows{"r..", "br.", ".b#"}));
}

TEST_F(Pictures, DrawingOnALoadedBitmapLeavesLaterLoadsAlone)
{
    FillSolidRect(picture.Get(), {0, 0, 2, 2}, kBlack);
    const OwnedBitmap again(LoadBitmapW(nullptr, MAKEINTRESOURCE(kBitmap)));

    EXPECT_THAT(picture.Get(), Shows(Rows{"##", "##"}));
    EXPECT_THAT(MemoryContext(dc, again.get()).Get(), Shows(Rows{"r.", "b#"}));
}

TEST_F(Pictures, MissingDamagedAndAbsurdOnesAreRefused)
{
    EXPECT_EQ(LoadBitmapW(nullptr, MAKEINTRESOURCE(kIcon)), nullptr);
    EXPECT_EQ(LoadBitmapW(nullptr, MAKEINTRESOURCE(kTruncatedBitmap)), nullptr);
    EXPECT_EQ(LoadIconW(nullptr, MAKEINTRESOURCE(kBitmap)), nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(dc, -1, 5), nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(dc, 1'000'000, 1'000'000), nullptr);
}

TEST_F(Pictures, AnIconBlendsThePictureThatSuitsItsSize)
{
    const OwnedIcon icon(static_cast<HICON>(
        LoadImageW(nullptr, MAKEINTRESOURCE(kIcon), IMAGE_ICON, 2, 2, LR_DEFAULTCOLOR)));
    DrawIconEx(dc, 0, 0, icon.get(), 0, 0, 0, nullptr, DI_NORMAL);
    DrawIconEx(dc, 3, 0, icon.get(), 1, 1, 0, nullptr, DI_NORMAL);

    EXPECT_THAT(dc, Shows(Rows{"b..r.", "?b..."}));
    EXPECT_EQ(GetPixel(dc, 0, 1), RGB(127, 127, 127));
    EXPECT_EQ(platform::IconPixels(icon.get()).size.cx, 2);
}

TEST_F(Pictures, ABuiltIconShowsWhereItsMaskIsBlack)
{
    const WORD maskRows[] = {0x40, 0x80};
    const OwnedBitmap mask(CreateBitmap(2, 2, 1, 1, maskRows));
    const ICONINFO info{TRUE, 0, 0, mask.get(), bitmap.get()};
    const OwnedIcon icon(CreateIconIndirect(&info));

    FillSolidRect(dc, kSheet, kBlue);
    FillSolidRect(dc, {0, 1, 1, 2}, kWhite);
    DrawIconEx(dc, 0, 0, icon.get(), 0, 0, 0, nullptr, DI_NORMAL);
    EXPECT_THAT(dc, Shows(Rows{"rb", ".#"}));
}

} // namespace
