/*
 * Draws into the parent's client area and reads the pixels back, partly as small text sketches in
 * which a wrong shape is easy to see. The fixture compares the number of live GDI objects before
 * and after a test, so a helper that forgets a pen, brush or font fails there. Some helpers also
 * have to hand back the device context as they found it, which is checked by what SelectObject or
 * SetBkColor returns.
 */
#include "platform/common_controls.h"
#include "platform/gdi_guards.h"
#include "resources/resource.h"
#include "tests/window/window_test.h"
#include "window/drawing.h"
#include "window/separator.h"
#include "window/tray_icon.h"
#include "window/window_context.h"

namespace {

class Drawing : public WindowTest {
protected:
    // Runs after the test's own locals are gone but before the fixture's members are, so m_context
    // counts on both sides.
    void TearDown() override { EXPECT_EQ(platform::LiveGdiObjectCount(), m_objectsAtStart); }

    HDC Context() const { return m_context.Get(); }
    COLORREF At(int x, int y) const { return GetPixel(Context(), x, y); }

    // '#' for every pixel that is not white, and '/' between the rows.
    std::string Sketch(const RECT& area) const
    {
        std::string sketch;
        for (int y = area.top; y < area.bottom; ++y) {
            // A 2 by 2 area with only its upper right pixel set gives ".#/..".
            sketch += y > area.top ? "/" : "";
            for (int x = area.left; x < area.right; ++x)
                sketch += At(x, y) == kWhite ? '.' : '#';
        }
        return sketch;
    }

private:
    ClientContext m_context{m_parent};
    // Must stay below m_context, since members are initialised in this order and the count has to
    // include the context.
    std::size_t m_objectsAtStart = platform::LiveGdiObjectCount();
};

LOGFONTW Describe(HFONT font)
{
    LOGFONTW description{};
    // Takes over the font: the temporary owner deletes it once the description has been read, so
    // callers must not use it again.
    GetObjectW(OwnedFont(font).get(), sizeof description, &description);
    return description;
}

} // namespace

TEST_F(Drawing, FontsAreSizedForTheScreen)
{
    EXPECT_EQ(Describe(GetFont(FW_BOLD, -11, u"Tahoma", 0, 0, 0)).lfHeight, g_bIsVGA ? -22 : -11);
    EXPECT_EQ(Describe(GetNewFont(u"Tahoma", 8, FW_NORMAL, 0, 0, 0)).lfHeight, g_bIsVGA ? 26 : 13);
}

TEST_F(Drawing, AnOverlongFaceNameIsCut)
{
    const std::u16string face(100, u'x');
    const LOGFONTW font = Describe(GetFont(FW_NORMAL, 13, face.c_str(), 0, 0, 0));
    // The record holds LF_FACESIZE characters including the terminating null, so one less remains
    // for the name.
    EXPECT_EQ(font.lfFaceName, face.substr(0, LF_FACESIZE - 1));
}

TEST_F(Drawing, ALineUsesTheGivenPenOrOneOfTwoUnits)
{
    DrawLine(Context(), {0, 10, 50, 10}, nullptr);
    // A column one pixel wide is cut across the line, so the number of marks is its thickness.
    EXPECT_EQ(std::ranges::count(Sketch({20, 0, 21, 20}), '#'), SCALEX(2));

    const OwnedPen pen(CreatePen(PS_SOLID, 1, kRed));
    DrawLine(Context(), {0, 30, 50, 30}, pen.get());
    EXPECT_EQ(At(20, 30), kRed);
    // SelectObject returns the pen it replaces, which shows that the stock pen of a fresh context
    // was put back.
    EXPECT_EQ(SelectObject(Context(), GetStockObject(BLACK_PEN)), GetStockObject(BLACK_PEN));
}

TEST_F(Drawing, AGradientRunsInBandsOverFiveSixths)
{
    const RECT rect{0, 0, 240, 4};
    GradientFillRect(Context(), &rect, RGB(200, 0, 0), RGB(0, 0, 200));
    // The run covers 240 * 5 / 6 = 200 pixels, and the rest has the end colour. A band takes its
    // colour from its left edge: pixels 2 to 7 have 200 - 2 = 198, and the next band starts at 8
    // with 192.
    const std::pair<int, int> redAt[] = {{1, 200}, {2, 198}, {7, 198}, {8, 192},
                                         {199, 6}, {200, 0}, {239, 0}};
    for (const auto& [x, red] : redAt)
        EXPECT_EQ(At(x, 3), RGB(red, 0, 200 - red)) << x;
}

TEST_F(Drawing, ASubtleGradientEndsEarlyAndFillsEvenOneRow)
{
    const RECT tall{0, 0, 4, 16};
    DrawSubtleGradient(&tall, Context(), RGB(100, 0, 0), kBlack);
    // Red falls by 10 a row and reaches 0 in row 10, so the last rows repeat the end colour.
    for (int y = 0; y < tall.bottom; ++y)
        EXPECT_EQ(At(3, y), RGB(y == 0 ? 100 : std::max(100 - 10 * y, 0), 0, 0)) << y;

    const RECT flat{0, 20, 4, 21};
    DrawSubtleGradient(&flat, Context(), kRed, kBlue);
    // With a single row there is no room for a transition, and the end colour wins.
    EXPECT_EQ(At(3, 20), kBlue);
}

TEST_F(Drawing, TheDarkerShadeDependsOnTheResolution)
{
    int red = 0;
    int green = 0;
    int blue = 0;
    SetGradientColor(RGB(64, 128, 255), red, green, blue);
    // The shade is 50 darker on VGA and 66 darker otherwise, not below 0: 64 - 66 becomes 0.
    EXPECT_EQ(RGB(red, green, blue), g_bIsVGA ? RGB(14, 78, 205) : RGB(0, 62, 189));
}

TEST_F(Drawing, ShadingIsCheckeredAndUndoesItself)
{
    CeRect rect(2, 3, 4, 4);
    ShadeRect(Context(), &rect);
    // The call changes the caller's rectangle, here by one pixel to the left and up.
    EXPECT_EQ(rect, CeRect(1, 2, 4, 4));
    const std::string shaded = Sketch({0, 2, 6, 6});
    // Both phases of the checkerboard are accepted. The shaded pixels include column 4 and row 4,
    // which a RECT would normally leave out.
    EXPECT_THAT(shaded,
                testing::AnyOf(".#.#../..#.#./.#.#../......", "..#.#./.#.#../..#.#./......"));
    EXPECT_EQ(SetBkColor(Context(), kWhite), kWhite);

    // Gets the rectangle already moved and has to meet the same pixels again to clear them.
    ShadeRect(Context(), &rect);
    EXPECT_EQ(Sketch({0, 2, 6, 4}), "....../......");
}

TEST_F(Drawing, ArrowsPointTheirWay)
{
    const std::pair<EDir, const char*> arrows[] = {
        {EDir::Up, "...../..#../.###./#####/....."},
        {EDir::Down, "...../...../#####/.###./..#.."},
        {EDir::Left, "...#./..##./.###./..##./...#."},
        {EDir::Right, "..#../..##./..###/..##./..#.."},
        {EDir{0}, "...../...../...../...../....."},
    };
    // Not the apex itself: the arrow pointing up has its apex at 9, 8. Size 3 gives three rows and
    // a base of 2 * 3 - 1 = 5.
    const POINT tip{10, 10};
    for (const auto& [direction, sketch] : arrows) {
        PaintRect(Context(), 0, 0, 20, 20, kWhite);
        DrawArrow(Context(), &tip, kRed, direction, 3);
        EXPECT_EQ(Sketch({7, 7, 12, 12}), sketch);
    }
    EXPECT_EQ(SetBkColor(Context(), kWhite), kWhite);
}

TEST_F(Drawing, SeparatorsLieAboveTheirControl)
{
    AddChild(WC_STATIC, {50, 20, 80, 30}, 0, IDC_NAME);
    // No control has this id yet, so nothing may be drawn.
    DrawSeparator(m_parent, Context(), IDC_CITY);
    DrawSeparator(m_parent, Context(), IDC_NAME);
    // The line lies 6 above the control's top of 20, in row 14, and starts at the left edge of the
    // window rather than of the control.
    EXPECT_EQ(Sketch({0, 13, 1, 18}), "./#/././.");
    EXPECT_EQ(At(ClientRectOf(m_parent).right - 1, 14), GetSysColor(COLOR_SCROLLBAR));

    DrawThickSeparator(m_parent, Context(), IDC_NAME);
    EXPECT_EQ(Sketch({0, 13, 1, 18}), "./#/#/#/.");
}

TEST_F(Drawing, TheSeparatorControlExistsWhileInitialised)
{
    InitSeparator(TRUE);
    InitSeparator(TRUE);
    const HWND separator = AddChild(u"NWSEPARATOR", {0, 10, 100, 30});
    m_user.Settle();
    EXPECT_EQ(ColorAt({50, 10}), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(ColorAt({50, 20}), GetSysColor(COLOR_WINDOW));

    // A window class cannot be unregistered while one of its windows exists. One call with FALSE
    // has to be enough after two with TRUE.
    DestroyWindow(separator);
    InitSeparator(FALSE);
    EXPECT_EQ(AddChild(u"NWSEPARATOR", {}), nullptr);
}

TEST_F(Drawing, ATrayIconComesAndGoesInTheTopBar)
{
    const RECT bar{0, 0, GetSystemMetrics(SM_CXSCREEN), SCALEY(26)};
    // Taken before the icon is added, as the picture that deleting it must restore.
    const auto plain = m_device.Pixels(bar);
    const OwnedIcon icon(LoadIconW(GetAppInstance(), MAKEINTRESOURCE(IDI_APP)));

    TrayIconAdd(m_parent, 1, icon.get(), u"Tip");
    m_user.Settle();
    EXPECT_TRUE(m_device.Pixels(bar) != plain);
    TrayIconDelete(m_parent, 1, nullptr, nullptr);
    m_user.Settle();
    EXPECT_TRUE(m_device.Pixels(bar) == plain);
}

TEST_F(Drawing, AReportsHeaderIsShownAcrossItsTop)
{
    const HWND list = AddChild(WC_LISTVIEW, {0, 0, 150, 100}, LVS_REPORT);
    const HWND header = GetWindow(list, GW_CHILD);
    // Hidden and misplaced on purpose, so that PositionHeader has something to correct.
    SetWindowPos(header, nullptr, 5, 5, 5, 5, SWP_HIDEWINDOW);

    PositionHeader(list);
    EXPECT_TRUE(GetWindowLongW(list, GWL_STYLE) & LVS_NOSCROLL);
    EXPECT_TRUE(IsWindowVisible(header));
    EXPECT_EQ(PlaceOf(header).TopLeft(), CePoint(0, 0));
    EXPECT_EQ(PlaceOf(header).Width(), 150);
    // Destroyed here so that anything it holds is gone before TearDown counts.
    DestroyWindow(list);
}
