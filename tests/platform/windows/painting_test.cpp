/*
 * Checks which pixels end up on the test screen when windows overlap, uncover one another, are
 * invalidated or show a caret. A test creates Probe windows, which fill what they are asked to
 * paint with one colour, lets pending work run through m_user.Settle(), and then counts pixels.
 * The colour tells which window painted, and changing it before a repaint tells new pixels from
 * old ones.
 */
#include "tests/platform/windows/probe.h"

namespace {

using Painting = WindowTest;
using testing::SizeIs;

constexpr RECT kScreen{0, 0, 480, 640};

TEST_F(Painting, AWindowDrawsOnlyWhereItCanBeSeen)
{
    Probe parent(kPlain);
    Probe upper({kChild, {10, 10, 30, 30}, parent, kRed});
    Probe lower({kChild, {20, 20, 500, 40}, parent, kBlue});
    m_user.Settle();

    EXPECT_EQ(m_device.CountPixels(kScreen, kRed), 20 * 20);
    // The parent cuts the blue child at its own width of 400, so 380 of its 480 columns count. The
    // red child was created first and lies on top, hiding the 10 x 10 overlap.
    EXPECT_EQ(m_device.CountPixels(kScreen, kBlue), 380 * 20 - 10 * 10);

    BringWindowToTop(lower);
    m_user.Settle();
    EXPECT_EQ(m_device.CountPixels(kScreen, kRed), 20 * 20 - 10 * 10);
    EXPECT_EQ(m_device.CountPixels(kScreen, kGreen), 400 * 400 - 380 * 20 - 300);
}

TEST_F(Painting, WhatAWindowUncoversIsPaintedAgain)
{
    Probe below(kPlain);
    // The move and the region pass FALSE for redrawing, yet the window below must be repainted all
    // the same. Moving to x = 410 clears its right edge at 400.
    const std::pair<const char*, std::function<void(HWND)>> ways[] = {
        {"hidden", [](HWND window) { ShowWindow(window, SW_HIDE); }},
        {"destroyed", DestroyWindow},
        {"moved", [](HWND window) { MoveWindow(window, 410, 100, 50, 50, FALSE); }},
        {"lowered",
         [](HWND window) {
             SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
         }},
        {"shaped", [](HWND window) { SetWindowRgn(window, CreateRectRgn(0, 0, 0, 0), FALSE); }},
    };
    for (const auto& [name, uncover] : ways) {
        Probe above({kPopup, {50, 150, 100, 200}, nullptr, kRed});
        m_user.Settle();
        // Without this, a popup that was never drawn would pass the count below.
        ASSERT_EQ(m_device.Pixel({60, 160}), kRed) << name;
        uncover(above);
        m_user.Settle();
        EXPECT_EQ(m_device.CountPixels(kScreen, kGreen), 400 * 400) << name;
    }
}

TEST_F(Painting, InvalidPartsAreGatheredIntoOnePaint)
{
    Probe window(kPlain);
    m_user.Settle();
    window.TakeMessages();
    window.SetColor(kRed);

    const RECT first{0, 0, 10, 10}, second{20, 20, 30, 30}, withdrawn{20, 20, 30, 25};
    InvalidateRect(window, &first, FALSE);
    InvalidateRect(window, &second, TRUE);
    ValidateRect(window, &withdrawn);
    RECT update{};
    EXPECT_TRUE(GetUpdateRect(window, &update, FALSE));
    // Half of the second square is withdrawn, which leaves 100 + 50 pixels. Their bounding
    // rectangle spans 900, but the painting must keep to the 150.
    EXPECT_EQ(update, (RECT{0, 0, 30, 30}));

    m_user.Settle();
    // The probe logs WM_PAINT first, and its BeginPaint then sends the erase that one of the two
    // calls asked for.
    EXPECT_THAT(window.TakeMessages(), testing::ElementsAre(WM_PAINT, WM_ERASEBKGND));
    EXPECT_EQ(m_device.CountPixels(kScreen, kRed), 150);
}

TEST_F(Painting, InvalidatingReachesTheChildrenUnlessTheyAreClipped)
{
    for (const DWORD style : {0, WS_CLIPCHILDREN}) {
        Probe parent({.style = WS_VISIBLE | style});
        Probe child({kChild, {10, 10, 30, 30}, parent});
        m_user.Settle();
        child.TakeMessages();
        InvalidateRect(parent, nullptr, TRUE);
        UpdateWindow(parent);
        // No Settle comes before this, so the child's paint has to arrive within UpdateWindow.
        EXPECT_THAT(child.Take(WM_PAINT), SizeIs(style ? 0 : 1));
    }
}

TEST_F(Painting, AWindowThatIgnoresPaintDoesNotKeepTheLoopBusy)
{
    Probe window(kPlain);
    // Static, because a lambda converts to a WNDPROC only if it captures nothing.
    static int paints;
    paints = 0;
    const WNDPROC deaf = [](HWND, UINT message, WPARAM, LPARAM) -> LRESULT {
        // Nothing here calls BeginPaint, so the window stays invalid. A second WM_PAINT ends the
        // loop, which makes the test fail rather than hang.
        if (message == WM_PAINT && ++paints > 1)
            PostQuitMessage(0);
        return 0;
    };
    SetWindowLongW(window, GWL_WNDPROC, ToParam(deaf));
    m_user.Settle();
    EXPECT_EQ(paints, 1);
}

TEST_F(Painting, ABlitIsShownAtOnceUnlessItIsPartOfAPaint)
{
    Probe window(kPlain);
    m_user.Settle();
    int presents = 0;
    m_device.Host().OnPresent([&](platform::PixelView) { ++presents; });
    const auto blitTwice = [&] {
        const HDC dc = GetDC(window);
        const MemoryContext picture(dc, SIZE{8, 8});
        for (const int x : {0, 8})
            BitBlt(dc, x, 0, 8, 8, picture.Get(), 0, 0, SRCCOPY);
        ReleaseDC(window, dc);
    };

    blitTwice();
    EXPECT_EQ(presents, 2);

    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    blitTwice();
    EndPaint(window, &paint);
    EXPECT_EQ(presents, 2);

    // The two blits made during the paint arrive together, as one more present.
    m_user.Wait(std::chrono::seconds{5});
    EXPECT_EQ(presents, 3);
}

TEST_F(Painting, TheCaretBlinksAndLeavesNoTraceInWhatIsDrawnUnderIt)
{
    constexpr COLORREF kInvertedGreen = RGB(255, 0, 255), kInvertedRed = RGB(0, 255, 255);
    Probe window(kPlain);
    CreateCaret(window, nullptr, 2, 10);
    SetCaretPos(5, 5);
    ShowCaret(window);
    m_user.Settle();
    EXPECT_EQ(m_device.CountPixels(kScreen, kInvertedGreen), 20);

    window.SetColor(kRed);
    InvalidateRect(window, nullptr, FALSE);
    m_user.Settle();
    // Client (5, 5) is screen (5, 105). The caret must be inverted afresh over the red, not left
    // over from the green.
    EXPECT_EQ(m_device.Pixel({5, 105}), kInvertedRed);

    m_user.Wait(platform::Milliseconds{600});
    EXPECT_EQ(m_device.CountPixels(kScreen, kRed), 400 * 400);
    m_user.Wait(platform::Milliseconds{600});
    EXPECT_EQ(m_device.Pixel({5, 105}), kInvertedRed);

    HideCaret(window);
    m_user.Settle();
    EXPECT_EQ(m_device.CountPixels(kScreen, kRed), 400 * 400);
}

} // namespace
