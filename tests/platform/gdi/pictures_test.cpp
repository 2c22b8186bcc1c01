/*
 * Checks loading, copying and blending of bitmaps and icons on the fixture's white sheet. Most
 * tests copy from one loaded picture of two by two pixels, "r." above "b#", and compare the
 * letters that result.
 */
#include "platform/gdi/icons.h"
#include "tests/platform/gdi/drawing_fixture.h"

namespace {

constexpr UINT kBitmap = 900;
constexpr UINT kTruncatedBitmap = 901;
constexpr UINT kIcon = 904;

class Pictures : public DrawingFixture {
protected:
    OwnedBitmap m_bitmap{LoadBitmapW(nullptr, MAKEINTRESOURCE(kBitmap))};
    // Declared after the bitmap that it selects, so that the context is destroyed first.
    MemoryContext m_picture{m_dc, m_bitmap.get()};
};

TEST_F(Pictures, AreCopiedKeyedAndStretched)
{
    FillSolidRect(m_dc, {3, 0, 5, 2}, kBlue);
    BitBlt(m_dc, 0, 0, 2, 2, m_picture.Get(), 0, 0, SRCCOPY);
    // White is left out, so the blue beneath shows at (4, 0), where the picture is white.
    TransparentImage(m_dc, 3, 0, 2, 2, m_picture.Get(), 0, 0, 2, 2, kWhite);
    // The source is the bitmap itself here, not a context. Its red pixel is left out, so only the
    // blue one below arrives.
    TransparentImage(m_dc, 6, 0, 1, 2, m_bitmap.get(), 0, 0, 1, 2, kRed);
    StretchBlt(m_dc, 8, 0, 4, 2, m_picture.Get(), 0, 1, 2, 1, SRCCOPY);

    EXPECT_THAT(m_dc, Shows(Rows{"r..rb...bb##", //
                                 "b#.b#.b.bb##"}));
}

TEST_F(Pictures, ABlitIsCutToBothSurfaces)
{
    FillSolidRect(m_dc, {0, 0, 5, 3}, kRed);
    // The picture's (0, 0) would land at (-1, -1), so only its '#' from (1, 1) is seen, at (0, 0).
    // In the next call the source starts at -1, which shifts the picture to (3, 1). The third
    // finds no source pixels and still succeeds.
    EXPECT_TRUE(BitBlt(m_dc, -1, -1, 9, 9, m_picture.Get(), 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(m_dc, 2, 0, 9, 9, m_picture.Get(), -1, -1, SRCCOPY));
    EXPECT_TRUE(BitBlt(m_dc, 0, 0, 9, 9, m_picture.Get(), 500, 500, SRCCOPY));
    // Unlike BitBlt, this refuses a source rectangle that is larger than the picture, and draws
    // nothing.
    EXPECT_FALSE(TransparentImage(m_dc, 0, 0, 3, 3, m_picture.Get(), 0, 0, 3, 3, kWhite));

    EXPECT_THAT(m_dc, Shows(Rows{"#rrrr.", "rrrr..", "rrrb#."}));
}

TEST_F(Pictures, AnOverlappingBlitMovesThePixelsUnsmeared)
{
    BitBlt(m_dc, 0, 0, 2, 2, m_picture.Get(), 0, 0, SRCCOPY);
    // Source and target share (1, 1). Its '#' must be read before the red pixel overwrites it, or
    // (2, 2) would turn red.
    BitBlt(m_dc, 1, 1, 2, 2, m_dc, 0, 0, SRCCOPY);
    EXPECT_THAT(m_dc, Shows(Rows{"r..", "br.", ".b#"}));
}

TEST_F(Pictures, DrawingOnALoadedBitmapLeavesLaterLoadsAlone)
{
    FillSolidRect(m_picture.Get(), {0, 0, 2, 2}, kBlack);
    const OwnedBitmap again(LoadBitmapW(nullptr, MAKEINTRESOURCE(kBitmap)));

    EXPECT_THAT(m_picture.Get(), Shows(Rows{"##", "##"}));
    EXPECT_THAT(MemoryContext(m_dc, again.get()).Get(), Shows(Rows{"r.", "b#"}));
}

TEST_F(Pictures, MissingDamagedAndAbsurdOnesAreRefused)
{
    EXPECT_EQ(LoadBitmapW(nullptr, MAKEINTRESOURCE(kIcon)), nullptr);
    EXPECT_EQ(LoadBitmapW(nullptr, MAKEINTRESOURCE(kTruncatedBitmap)), nullptr);
    EXPECT_EQ(LoadIconW(nullptr, MAKEINTRESOURCE(kBitmap)), nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(m_dc, -1, 5), nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(m_dc, 1'000'000, 1'000'000), nullptr);
}

TEST_F(Pictures, AnIconBlendsThePictureThatSuitsItsSize)
{
    const OwnedIcon icon(static_cast<HICON>(
        LoadImageW(nullptr, MAKEINTRESOURCE(kIcon), IMAGE_ICON, 2, 2, LR_DEFAULTCOLOR)));
    // A size of zero means the icon's own, two by two here. At one by one a red pixel appears,
    // which the larger picture does not contain, so it cannot be that one scaled down.
    DrawIconEx(m_dc, 0, 0, icon.get(), 0, 0, 0, nullptr, DI_NORMAL);
    DrawIconEx(m_dc, 3, 0, icon.get(), 1, 1, 0, nullptr, DI_NORMAL);

    EXPECT_THAT(m_dc, Shows(Rows{"b..r.", "?b..."}));
    EXPECT_EQ(GetPixel(m_dc, 0, 1), RGB(127, 127, 127));
    EXPECT_EQ(platform::IconPixels(icon.get()).size.cx, 2);
}

TEST_F(Pictures, ABuiltIconShowsWhereItsMaskIsBlack)
{
    // The highest bit is the leftmost pixel: 0x40 masks the right one of the first row, 0x80 the
    // left one of the second. There the background stays, blue and white.
    const WORD maskRows[] = {0x40, 0x80};
    const OwnedBitmap mask(CreateBitmap(2, 2, 1, 1, maskRows));
    const ICONINFO info{TRUE, mask.get(), m_bitmap.get()};
    const OwnedIcon icon(CreateIconIndirect(&info));

    FillSolidRect(m_dc, kSheet, kBlue);
    FillSolidRect(m_dc, {0, 1, 1, 2}, kWhite);
    DrawIconEx(m_dc, 0, 0, icon.get(), 0, 0, 0, nullptr, DI_NORMAL);
    EXPECT_THAT(m_dc, Shows(Rows{"rb", ".#"}));
}

} // namespace
