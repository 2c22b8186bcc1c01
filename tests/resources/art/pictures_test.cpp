/*
 * Checks the bitmaps built into the program, which exist in a high and a low resolution set. The
 * table kPictures describes them in series, and ForEachPicture runs a check on each picture of the
 * set that g_bHighResBuild selects. The checks cover sizes, the absence of the other set, blank or
 * repeated pictures, and clean edges around the key colour.
 */
#include "platform/gdi_guards.h"
#include "resources/resource.h"
#include "tests/support/test_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kMagenta = RGB(255, 0, 255);
// CLR_INVALID cannot be mistaken for a key, since no RGB value equals it.
constexpr COLORREF kNoKey = CLR_INVALID;

// A run of pictures that share one size and one key colour. Their ids lie step apart, starting
// from the first id of either set.
struct Series {
    int highId;
    int lowId;
    SIZE lowSize;
    COLORREF key;
    int count = 1;
    int step = 1;

    int Id(bool highResolution, int index) const
    {
        // With a step of 2, the fourth picture (index 3) has the first id plus 6.
        return (highResolution ? highId : lowId) + index * step;
    }
};

// A row has a single size, so the three skill pictures, 10, 20 and 30 wide, take a row each
// although their ids are consecutive.
constexpr Series kPictures[] = {
    {IDB_SMALL_BACK_HIGH, IDB_SMALL_BACK_LOW, {20, 27}, kNoKey, 4, 2},
    {IDB_LARGE_BACK_HIGH, IDB_LARGE_BACK_LOW, {26, 35}, kNoKey, 4, 2},
    {IDB_STOCK_MARKER_HIGH, IDB_STOCK_MARKER_LOW, {7, 11}, kWhite, 2, 2},
    {IDB_LARGE_FACE_RANK_HIGH, IDB_LARGE_FACE_RANK_LOW, {13, 11}, kNoKey, 13},
    {IDB_LARGE_FACE_SUIT_HIGH, IDB_LARGE_FACE_SUIT_LOW, {11, 11}, kNoKey, 4},
    {IDB_LARGE_FACE_PIP_HIGH, IDB_LARGE_FACE_PIP_LOW, {22, 22}, kNoKey, 4},
    {IDB_SMALL_FACE_RANK_HIGH, IDB_SMALL_FACE_RANK_LOW, {10, 8}, kNoKey, 13},
    {IDB_SMALL_FACE_SUIT_HIGH, IDB_SMALL_FACE_SUIT_LOW, {8, 8}, kNoKey, 4},
    {IDB_SMALL_FACE_PIP_HIGH, IDB_SMALL_FACE_PIP_LOW, {16, 16}, kNoKey, 4},
    {IDB_LARGE_BASE_RANK_HIGH, IDB_LARGE_BASE_RANK_LOW, {13, 11}, kWhite, 13},
    {IDB_LARGE_BASE_SUIT_HIGH, IDB_LARGE_BASE_SUIT_LOW, {11, 11}, kWhite, 4},
    {IDB_LARGE_BASE_PIP_HIGH, IDB_LARGE_BASE_PIP_LOW, {22, 22}, kWhite, 4},
    {IDB_SMALL_BASE_RANK_HIGH, IDB_SMALL_BASE_RANK_LOW, {10, 8}, kWhite, 13},
    {IDB_SMALL_BASE_SUIT_HIGH, IDB_SMALL_BASE_SUIT_LOW, {8, 8}, kWhite, 4},
    {IDB_SMALL_BASE_PIP_HIGH, IDB_SMALL_BASE_PIP_LOW, {16, 16}, kWhite, 4},
    {IDB_CATEGORY_HIGH, IDB_CATEGORY_LOW, {18, 15}, kGreen, 10},
    {IDB_SKILL_HIGH, IDB_SKILL_LOW, {10, 15}, kGreen},
    {IDB_SKILL_HIGH + 1, IDB_SKILL_LOW + 1, {20, 15}, kGreen},
    {IDB_SKILL_HIGH + 2, IDB_SKILL_LOW + 2, {30, 15}, kGreen},
    {IDB_DURATION_HIGH, IDB_DURATION_LOW, {14, 15}, kGreen, 4},
    {IDB_CATEGORY_FILTER_HIGH, IDB_CATEGORY_FILTER_LOW, {18, 15}, kGreen},
    {IDB_SKILL_FILTER_HIGH, IDB_SKILL_FILTER_LOW, {16, 15}, kGreen},
    {IDB_DURATION_FILTER_HIGH, IDB_DURATION_FILTER_LOW, {14, 15}, kGreen},
    {IDB_FAVORITE_HIGH, IDB_FAVORITE_LOW, {15, 15}, kGreen},
    {IDB_TO_FAVORITES_HIGH, IDB_TO_FAVORITES_LOW, {15, 11}, kGreen},
    {IDB_FROM_FAVORITES_HIGH, IDB_FROM_FAVORITES_LOW, {15, 11}, kGreen},
    {IDB_RESET_FILTERS_HIGH, IDB_RESET_FILTERS_LOW, {11, 11}, kWhite},
    {IDB_ICON_BAR_HIGH, IDB_ICON_BAR_LOW, {64, 16}, kMagenta},
    {IDB_LOGO_HIGH, IDB_LOGO_LOW, {72, 31}, kNoKey},
};

// The result is empty if the program has no such bitmap, which the test for the other set relies
// on.
OwnedBitmap Load(int id)
{
    return OwnedBitmap(LoadBitmapW(nullptr, MAKEINTRESOURCE(id)));
}

// Reads the picture row by row from the top. The size is not part of the result, so comparing two
// results compares just the sequence of colours.
std::vector<COLORREF> PixelsOf(int id)
{
    const OwnedBitmap bitmap = Load(id);
    const SIZE size = BitmapSize(bitmap.get());
    // Declared after the bitmap so that it is destroyed first: GDI does not delete a bitmap that
    // is still selected into a context.
    const MemoryContext context(nullptr, bitmap.get());
    std::vector<COLORREF> pixels;
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x)
            pixels.push_back(GetPixel(context.Get(), x, y));
    }
    return pixels;
}

// Takes the largest difference in a single channel, so (255, 0, 255) and (250, 10, 255) are 10
// apart. The channels are bytes that widen to int, so a negative difference does not wrap.
int Distance(COLORREF a, COLORREF b)
{
    return std::max({std::abs(GetRValue(a) - GetRValue(b)), std::abs(GetGValue(a) - GetGValue(b)),
                     std::abs(GetBValue(a) - GetBValue(b))});
}

class PicturesTest : public testing::Test {
protected:
    static void ForEachPicture(const auto& check)
    {
        for (const Series& series : kPictures) {
            for (int index = 0; index < series.count; ++index) {
                // Names the picture's id in the report of a failed check.
                SCOPED_TRACE(series.Id(g_bHighResBuild, index));
                check(series, index);
            }
        }
    }

    TestDevice m_device;
};

TEST_F(PicturesTest, AProgramHoldsItsOwnSetAtTheRightSizesAndNoOther)
{
    // The table holds low resolution sizes, so a 20 x 27 picture must be 40 x 54 in the high set.
    const int scale = g_bHighResBuild ? 2 : 1;
    ForEachPicture([&](const Series& series, int index) {
        const SIZE size = BitmapSize(Load(series.Id(g_bHighResBuild, index)).get());
        EXPECT_EQ(size.cx, series.lowSize.cx * scale);
        EXPECT_EQ(size.cy, series.lowSize.cy * scale);
        EXPECT_FALSE(Load(series.Id(!g_bHighResBuild, index)));
    });
    EXPECT_TRUE(OwnedIcon(LoadIconW(nullptr, MAKEINTRESOURCE(IDI_APP))));
}

// The rasteriser silently leaves out what it does not understand.
TEST_F(PicturesTest, NoPictureIsBlankOrTheSameAsAnother)
{
    // Shared by all series, so a picture is compared with those of other series too, not just its
    // own.
    std::set<std::vector<COLORREF>> seen;
    ForEachPicture([&](const Series& series, int index) {
        const std::vector<COLORREF> pixels = PixelsOf(series.Id(g_bHighResBuild, index));
        // A picture of a single colour counts as blank.
        EXPECT_GT(std::set(pixels.begin(), pixels.end()).size(), 1U);
        EXPECT_TRUE(seen.insert(pixels).second);
    });
}

TEST_F(PicturesTest, KeyedPicturesHaveNoFringeOfTheirKey)
{
    // Smoothing an edge against the key leaves pixels close to the key but not equal to it, which
    // would stay visible when the key is made transparent. With a green key, (0, 230, 0) is 25
    // away and fails, while (0, 200, 0) is 55 away and passes.
    constexpr int kClearlyApart = 48;
    ForEachPicture([](const Series& series, int index) {
        if (series.key == kNoKey)
            return;
        const std::vector<COLORREF> pixels = PixelsOf(series.Id(g_bHighResBuild, index));
        // A key that does not occur at all would let the fringe check pass without meaning
        // anything.
        EXPECT_GT(std::ranges::count(pixels, series.key), 0);
        EXPECT_TRUE(std::ranges::none_of(pixels, [&](COLORREF pixel) {
            return pixel != series.key && Distance(pixel, series.key) < kClearlyApart;
        }));
    });
}

} // namespace
