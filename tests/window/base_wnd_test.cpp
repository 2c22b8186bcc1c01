/*
 * Checks the CeWnd wrappers on real windows: styles, centring, coordinates, scrolling, capture,
 * clipboard, painting, carets and the done button. Each test starts with a child of 50 by 30 at
 * (10, 20) in the fixture's parent window. Geometry is compared through rectangles, and drawing
 * through the pixels on the screen once Settle has let pending work finish.
 */
#include "platform/controls.h"
#include "platform/gdi_guards.h"
#include "tests/window/window_test.h"

namespace {

class BaseWnd : public WindowTest {
protected:
    BaseWnd() { CreateChild(m_child, {10, 20, 60, 50}); }

    CeWnd m_child;
};

} // namespace

TEST_F(BaseWnd, ModifyingAStyleTellsWhetherItChanged)
{
    // The first argument is removed, the second added. The border is already absent and the child
    // style already present, so nothing changes.
    EXPECT_FALSE(m_child.ModifyStyle(WS_BORDER, WS_CHILD, SWP_FRAMECHANGED));
    // A bit that is both removed and added ends up set. The new border takes its width from both
    // sides of the client area while the window keeps its place.
    EXPECT_TRUE(m_child.ModifyStyle(WS_BORDER, WS_BORDER, SWP_FRAMECHANGED));
    EXPECT_EQ(ClientRectOf(m_child).Width(), 50 - 2 * g_HIDPI_BorderPixels);
    EXPECT_EQ(PlaceOf(m_child), CeRect(10, 20, 60, 50));

    const DWORD style = m_child.GetStyle();
    EXPECT_TRUE(m_child.ModifyStyleEx(0, WS_EX_NOACTIVATE, 0));
    EXPECT_EQ(m_child.GetExStyle(), WS_EX_NOACTIVATE);
    EXPECT_EQ(m_child.GetStyle(), style);
}

TEST_F(BaseWnd, AChildIsCentredOverItsParentOrASibling)
{
    m_child.CenterWindow(nullptr);
    EXPECT_EQ(PlaceOf(m_child).CenterPoint(), ClientRectOf(m_parent).CenterPoint());
    m_child.CenterWindow(AddChild(WC_STATIC, {100, 100, 200, 140}));
    // The sibling's centre is (150, 120); half of 50 by 30 on each side gives this rectangle.
    EXPECT_EQ(PlaceOf(m_child), CeRect(125, 105, 175, 135));
}

TEST_F(BaseWnd, APopupIsCentredOverAVisibleOwnerWithinTheWorkArea)
{
    CeRect workArea;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    CeWnd popup;
    popup.Create(nullptr, m_parent, 0, 0, 200, 100, u"", WS_POPUP, 0, nullptr, nullptr);

    m_parent.MoveWindow(0, workArea.bottom - 40, 40, 40, TRUE);
    popup.CenterWindow(nullptr);
    // Centred on the small owner, the popup would start at -80 and reach 30 below the work area,
    // so it is pushed back inside on both axes.
    EXPECT_EQ(WindowRectOf(popup), CeRect(0, workArea.bottom - 100, 200, workArea.bottom));

    // A hidden owner no longer counts, and the popup goes to the middle of the work area.
    m_parent.ShowWindow(SW_HIDE);
    popup.CenterWindow(nullptr);
    EXPECT_EQ(WindowRectOf(popup).CenterPoint(), workArea.CenterPoint());
}

TEST_F(BaseWnd, RectanglesAreConvertedByBothCorners)
{
    CeRect rect(1, 2, 3, 4);
    m_child.MapWindowPoints(m_parent, &rect);
    EXPECT_EQ(rect, CeRect(11, 22, 13, 24));
    EXPECT_TRUE(m_parent.ClientToScreen(&rect));
    EXPECT_TRUE(m_child.ScreenToClient(&rect));
    // A wrapper without a window fails and leaves the rectangle untouched, as the next check
    // needs.
    EXPECT_FALSE(CeWnd().ScreenToClient(&rect));
    EXPECT_EQ(rect, CeRect(1, 2, 3, 4));
}

TEST_F(BaseWnd, ScrollStateIsReadBack)
{
    EXPECT_EQ(m_child.GetScrollPos(SB_VERT), 0);
    EXPECT_EQ(m_child.GetScrollLimit(SB_VERT), 0);

    // The fields after the mask are minimum 5, maximum 100, page 20 and position 30. The limit
    // read back is the plain maximum, not reduced by the page.
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 5, 100, 20, 30};
    m_child.SetScrollInfo(SB_VERT, &info, TRUE);
    EXPECT_EQ(m_child.GetScrollPos(SB_VERT), 30);
    EXPECT_EQ(m_child.GetScrollLimit(SB_VERT), 100);

    constexpr int kBothBars = 3;
    m_parent.ShowScrollBar(kBothBars, TRUE);
    EXPECT_EQ(m_parent.GetStyle() & (WS_HSCROLL | WS_VSCROLL), WS_VSCROLL);
}

TEST_F(BaseWnd, CapturingAgainNamesNoPreviousWindow)
{
    m_parent.SetCapture();
    EXPECT_EQ(m_child.SetCapture(), m_parent);
    // The child already has the capture, so the result is null and not the child itself.
    EXPECT_EQ(m_child.SetCapture(), nullptr);
    EXPECT_EQ(GetCapture(), m_child);
}

TEST_F(BaseWnd, ItsTextIsCopiedEvenWhenEmpty)
{
    // The empty text comes second, so it has to replace "Harrows" on the clipboard and not leave
    // it there.
    for (const WCHAR* text : {u"Harrows", u""}) {
        m_child.SetWindowTextW(text);
        EXPECT_TRUE(m_child.CopyWindowText());
        EXPECT_EQ(m_device.Host().ClipboardText(), text);
    }
}

TEST_F(BaseWnd, WhatIsInvalidWaitsWhileRedrawingIsOff)
{
    // Finishes the first painting, so that the region waiting later consists of the stale
    // rectangle alone.
    m_user.Settle();
    const CeRect stale(5, 5, 20, 10);
    m_child.SetRedraw(FALSE);
    m_child.InvalidateRect(&stale, TRUE);
    m_user.Settle();

    // GetUpdateRgn fills a region that already exists, hence the empty one made here.
    const OwnedRegion region(CreateRectRgn(0, 0, 0, 0));
    m_child.GetUpdateRgn(region.get(), FALSE);
    CeRect waiting;
    GetRgnBox(region.get(), &waiting);
    EXPECT_EQ(waiting, stale);

    m_child.SetRedraw(TRUE);
    m_child.UpdateWindow();
    EXPECT_FALSE(m_child.GetUpdateRect(nullptr, FALSE));
}

TEST_F(BaseWnd, OnlyTheWindowContextReachesTheFrame)
{
    m_child.ModifyStyle(0, WS_BORDER, SWP_FRAMECHANGED);
    m_user.Settle();
    for (const auto& [hdc, color] :
         {std::pair(m_child.GetWindowDC(), kRed), {m_child.GetDC(), kBlue}}) {
        // The rectangle is larger than the child, so the clipping of each context decides what is
        // painted. Red goes first and covers the frame too; blue then replaces it inside the
        // client area only, leaving the corner pixel red.
        FillSolidRect(hdc, {-10, -10, 100, 100}, color);
        m_child.ReleaseDC(hdc);
    }
    m_user.Settle();
    EXPECT_EQ(ColorAt({10, 20}), kRed);
    EXPECT_EQ(ColorAt({30, 30}), kBlue);
}

TEST_F(BaseWnd, AGreyCaretInvertsHalfAsManyPixelsAsASolidOne)
{
    const auto shownPixels = [&] {
        m_child.ShowCaret();
        m_user.Settle();
        return CountPixels(PlaceOf(m_child), kBlack);
    };
    m_child.CreateSolidCaret(4, 10);
    // The solid caret of 4 by 10 turns 40 pixels black; the grey one leaves out every other pixel.
    EXPECT_EQ(shownPixels(), 40);
    m_child.CreateGrayCaret(4, 10);
    EXPECT_EQ(shownPixels(), 20);
}

TEST_F(BaseWnd, TheDoneButtonSendsOkWhileItIsShown)
{
    const POINT corner{GetSystemMetrics(SM_CXSCREEN) - SCALEX(13), SCALEY(13)};
    for (const DWORD state : {SHDB_SHOW, SHDB_HIDE}) {
        m_parent.SHDoneButton(state);
        m_user.Settle();
        m_user.Tap(corner);
    }
    // Both rounds tap the same spot, but the button is there only in the first, so a single
    // command arrives.
    EXPECT_THAT(m_parent.commands, ElementsAre(IDOK));
}
