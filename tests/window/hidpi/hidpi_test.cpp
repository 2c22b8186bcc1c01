/*
 * Draws scaled images, outlines and lines on a canvas of 6 by 6 pixels and compares whole rows as
 * text, with one letter for a colour. The device brings its own resources, from which the strips
 * and dialog templates are loaded by number. The drawing cases expect lengths and line widths to
 * double, so a source pixel shows up as two by two.
 */
#include "platform/dialogs.h"
#include "platform/gdi_guards.h"
#include "platform/resources.h"
#include "platform/windowing.h"
#include "tests/support/scaled_device.h"
#include "window/geometry.h"
#include "window/helpers.h"
#include "window/hidpi.h"

#include <gmock/gmock.h>

#include <array>
#include <map>

// Stays outside the unnamed namespace, where the declaration would name a different function.
platform::ResourceFile HidpiResources();

namespace {

using testing::ElementsAre;

constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr SIZE kCanvasSize{6, 6};

class Hidpi : public testing::Test {
protected:
    Hidpi() { FillSolidRect(Dc(), {0, 0, kCanvasSize.cx, kCanvasSize.cy}, RGB(255, 255, 255)); }

    HDC Dc() const { return m_canvas.Get(); }

    std::string Row(int y) const
    {
        const std::map<COLORREF, char> letters{{RGB(255, 255, 255), '.'},
                                               {RGB(0, 0, 0), '#'},
                                               {RGB(255, 0, 0), 'r'},
                                               {RGB(0, 0, 255), 'b'}};
        std::string row;
        for (int x = 0; x < kCanvasSize.cx; ++x)
            row += letters.at(GetPixel(Dc(), x, y));
        // at() throws for a colour that is not listed, so a trace of the magenta mask ends the
        // test instead of passing unseen.
        return row;
    }

    // Declared before the canvas, so that the device exists first and goes last.
    ScaledDevice m_device{{.resources = {HidpiResources()}}};
    MemoryContext m_canvas{nullptr, kCanvasSize};
};

TEST_F(Hidpi, AStripIsScaledFromItsOwnResolutionAndDrawnWithoutItsMask)
{
    const std::size_t objects = platform::LiveGdiObjectCount();
    const HIMAGELIST doubled =
        HIDPI_ImageList_LoadImage(nullptr, MAKEINTRESOURCE(900), 2, kMagenta);
    const HIMAGELIST asItIs = HIDPI_ImageList_LoadImage(nullptr, MAKEINTRESOURCE(901), 2, CLR_NONE);
    // Row 1 shows both effects: the image reaches a second row, and where it has the mask colour
    // the white canvas stays visible.
    EXPECT_TRUE(ImageList_Draw(doubled, 0, Dc(), 0, 0));
    EXPECT_TRUE(ImageList_Draw(doubled, 1, Dc(), 1, 2));
    EXPECT_TRUE(ImageList_Draw(asItIs, 1, Dc(), 0, 4));
    // The strip has only images 0 and 1, so this draws nothing and row 5 stays white.
    EXPECT_FALSE(ImageList_Draw(asItIs, 2, Dc(), 0, 5));
    EXPECT_THAT((std::array{Row(1), Row(3), Row(4), Row(5)}),
                ElementsAre("rr....", ".bbbb.", "bb....", "......"));

    EXPECT_EQ(HIDPI_ImageList_LoadImage(nullptr, MAKEINTRESOURCE(899), 2, kMagenta), nullptr);
    // The same strip fails to load with 5 in place of 2, and must leave no object behind.
    EXPECT_EQ(HIDPI_ImageList_LoadImage(nullptr, MAKEINTRESOURCE(900), 5, kMagenta), nullptr);
    EXPECT_TRUE(ImageList_Destroy(doubled) && ImageList_Destroy(asItIs));
    EXPECT_EQ(platform::LiveGdiObjectCount(), objects);
}

TEST_F(Hidpi, AStretchedIconTakesThePlaceOfTheOldOne)
{
    const OwnedBitmap black(CreateCompatibleBitmap(nullptr, 1, 1));
    const ICONINFO info{.fIcon = TRUE, .hbmMask = black.get(), .hbmColor = black.get()};
    const HICON small = CreateIconIndirect(&info);
    HICON icon = small;
    // One black pixel stretched to 2 by 1 covers 4 by 2 on this device.
    ASSERT_TRUE(HIDPI_StretchIcon(&icon, 2, 1));
    // Zero width and height without DI_DEFAULTSIZE draw the icon in its actual size.
    DrawIconEx(Dc(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
    EXPECT_THAT((std::array{Row(1), Row(2)}), ElementsAre("####..", "......"));
    // Fails because the old icon was already destroyed when the handle was replaced.
    EXPECT_FALSE(DestroyIcon(small));
}

TEST_F(Hidpi, ARectanglesOutlineGrowsInwards)
{
    EXPECT_TRUE(HIDPI_BorderRectangle(Dc(), 0, 0, 6, 5));
    // Two of the five rows go to the upper edge and two to the lower, which leaves a hole only in
    // row 2. Row 5 lies outside.
    EXPECT_THAT((std::array{Row(1), Row(2), Row(3), Row(5)}),
                ElementsAre("######", "##..##", "######", "......"));
}

TEST_F(Hidpi, ALineGrowsToTheRightAndDownwards)
{
    constexpr POINT kCorner[] = {{1, 1}, {4, 1}, {4, 4}};
    EXPECT_TRUE(HIDPI_BorderPolyline(Dc(), kCorner, 3));
    // The horizontal part from y = 1 fills rows 1 and 2, and the vertical one from x = 4 fills
    // columns 4 and 5, so row 0 stays white.
    EXPECT_THAT((std::array{Row(0), Row(2), Row(4), Row(5)}),
                ElementsAre("......", ".#####", "....##", "......"));
}

TEST_F(Hidpi, ADialogIsLaidOutAfterAnotherTemplateByIdAndOrder)
{
    const HGLOBAL first = LoadResource({}, FindResourceW({}, MAKEINTRESOURCE(910), RT_DIALOG));
    const HWND dialog = CreateDialogIndirectParamW(
        nullptr, static_cast<const DLGTEMPLATE*>(LockResource(first)), nullptr, nullptr, 0);
    // The refused template comes first and must not keep the next one from being applied.
    EXPECT_FALSE(RelayoutDialog(nullptr, dialog, MAKEINTRESOURCE(912)));
    EXPECT_TRUE(RelayoutDialog(nullptr, dialog, MAKEINTRESOURCE(911)));

    std::vector<std::pair<int, int>> edges;
    for (const HWND control : ChildWindowsOf(dialog)) {
        const CeRect rect = WindowRectOf(control);
        edges.emplace_back(rect.left, rect.right);
    }
    // Left and right edges in the order of the child windows.
    EXPECT_THAT(edges, ElementsAre(std::pair{30, 90}, std::pair{90, 210}, std::pair{60, 120}));
}

} // namespace
