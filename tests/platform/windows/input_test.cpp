/*
 * Checks which window receives stylus, key, text and activation messages, and in what form. Probe
 * windows record their messages and can run a handler set with On; Take and its relatives remove
 * what they return, so each check covers only later events. Input enters through m_user in screen
 * coordinates and arrives in client coordinates, with plain probes starting at row 100 of the
 * screen. Some tests also switch the host's own focus off and on, which has to silence or restore
 * the program's active window.
 */
#include "platform/windows/menu_bar_dock.h"
#include "tests/platform/windows/probe.h"

namespace {

namespace input = platform::input;

using Input = WindowTest;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST_F(Input, ATapGoesToTheChildUnderItAndLeavesTheFocusAlone)
{
    Probe parent(kPlain), child({kChild, {10, 10, 50, 50}, parent});
    m_user.Tap(POINT{15, 117});
    // The child's client area starts at (10, 110) on the screen: its place (10, 10) plus the
    // parent's top of 100. The tap at (15, 117) therefore arrives as (5, 7).
    EXPECT_EQ(child.Take(WM_LBUTTONDOWN).at(0).lParam, MAKELPARAM(5, 7));
    EXPECT_THAT(child.TakeWParams(WM_LBUTTONUP), ElementsAre(0));
    EXPECT_EQ(GetFocus(), parent);

    // A disabled child lets the tap fall through to its parent. Finding exactly one press there
    // also shows that the first tap never reached the parent.
    EnableWindow(child, FALSE);
    m_user.Tap(POINT{15, 117});
    EXPECT_THAT(parent.Take(WM_LBUTTONDOWN), SizeIs(1));

    // With the parent disabled too, neither taps nor keys arrive anywhere in this pair.
    EnableWindow(parent, FALSE);
    m_user.Tap(POINT{15, 117});
    m_user.PressKey(VK_UP);
    EXPECT_THAT(parent.Take(WM_LBUTTONDOWN), IsEmpty());
    EXPECT_THAT(parent.Take(WM_KEYDOWN), IsEmpty());
}

TEST_F(Input, ACaptureFollowsTheStylusOutsideUntilTheHostLosesTheFocus)
{
    Probe parent(kPlain), child({kChild, {10, 10, 50, 50}, parent});
    child.On(WM_LBUTTONDOWN, [&] { SetCapture(child); });
    m_user.Send(input::StylusDown{{15, 115}});
    m_user.Send(input::StylusMove{{9, 300}});
    // The point (9, 300) is outside the child, but the capture still brings it there: 9 - 10 = -1
    // and 300 - 110 = 190. Coordinates can thus be negative and must be read as signed.
    EXPECT_EQ(child.Take(WM_MOUSEMOVE).at(0).lParam, MAKELPARAM(-1, 190));

    // Both records are emptied so that the lists below show just what the loss of focus causes.
    child.TakeMessages();
    parent.TakeMessages();
    m_user.Send(input::FocusChanged{false});
    m_user.Send(input::StylusUp{{9, 300}});
    // The capture is cancelled before the stylus is lifted, so the release reaches neither window.
    EXPECT_THAT(child.TakeMessages(), ElementsAre(WM_CANCELMODE, WM_CAPTURECHANGED));
    EXPECT_THAT(parent.Take(WM_LBUTTONUP), IsEmpty());
    EXPECT_THAT(parent.TakeWParams(WM_ACTIVATE), ElementsAre(WA_INACTIVE));
}

TEST_F(Input, OnlyAQuickSecondTapOnTheSameSpotOfAClassThatAsksIsADoubleTap)
{
    // Pause is in milliseconds and distance in pixels. A second tap after 100 ms and 2 pixels away
    // is a double tap; 900 ms is too late, 40 pixels is too far, and a class without CS_DBLCLKS
    // gets none.
    struct Case {
        UINT classStyle;
        int pause, distance;
        std::size_t doubleTaps;
    };
    for (const Case& test : {Case{CS_DBLCLKS, 100, 2, 1}, Case{CS_DBLCLKS, 900, 0, 0},
                             Case{CS_DBLCLKS, 0, 40, 0}, Case{0, 0, 0, 0}}) {
        Probe window({.classStyle = test.classStyle});
        m_user.Tap(POINT{50, 200});
        m_user.Wait(platform::Milliseconds{test.pause});
        m_user.Tap(POINT{50 + test.distance, 200});
        EXPECT_THAT(window.Take(WM_LBUTTONDBLCLK), SizeIs(test.doubleTaps));
        // A double tap replaces the second press instead of adding to it, so one double tap leaves
        // 2 - 1 = 1 plain press.
        EXPECT_THAT(window.Take(WM_LBUTTONDOWN), SizeIs(2 - test.doubleTaps));
    }
}

TEST_F(Input, ControlCharactersComeFromKeysAndTextFromTheHost)
{
    Probe window(kPlain);
    m_user.PressKey('A');
    m_user.Type(u"é");
    m_user.PressKey(VK_RETURN);
    m_user.PressKey(VK_CONTROL, 'C');
    m_user.PressKey(VK_LEFT);
    // The key 'A' alone gives no character, since text comes from the host. Return gives a
    // carriage return, and Ctrl+C gives 3, as C is the third letter.
    EXPECT_THAT(window.TakeWParams(WM_CHAR), ElementsAre(u'é', u'\r', 3));

    m_user.Send(input::KeyDown{VK_CONTROL});
    // A negative state means that the key is down. Losing the focus must clear it, because the
    // release may go to another program.
    EXPECT_LT(GetKeyState(VK_CONTROL), 0);
    m_user.Send(input::FocusChanged{false});
    EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
}

TEST_F(Input, AnAcceleratorNeedsExactlyItsKeys)
{
    Probe window(kPlain);
    // Translation has to happen before a message is dispatched, so the test runs its own loop.
    // GetMessageW returns zero for WM_QUIT, which ends it.
    m_user.Run([] {
        const HACCEL table = LoadAcceleratorsW(nullptr, MAKEINTRESOURCE(1));
        for (MSG message; GetMessageW(&message, nullptr, 0, 0);) {
            if (!TranslateAcceleratorW(message.hwnd, table, &message))
                DispatchMessageW(&message);
        }
    });
    m_user.PressKey('A');
    m_user.PressKey(VK_SHIFT, 'A');
    m_user.PressKey(VK_CONTROL, 'A');
    m_user.Type(u"Xx");
    // Of the five strokes, counting X and x apart, two match an entry. The high word 1 marks a
    // command that comes from an accelerator.
    EXPECT_THAT(window.TakeWParams(WM_COMMAND),
                ElementsAre(MAKEWPARAM(100, 1), MAKEWPARAM(101, 1)));
}

TEST_F(Input, AWindowGetsItsLastFocusBackWithTheActivation)
{
    Probe first(kPlain), field({.style = kChild, .parent = first});
    SetFocus(field);
    {
        // The popup takes the activation and the focus for the length of this block. When it goes,
        // the focus must return to the field and not just to its parent.
        Probe second({.style = kPopup, .parent = first});
        EXPECT_EQ(GetFocus(), second);
    }
    EXPECT_EQ(GetActiveWindow(), first);
    EXPECT_EQ(GetFocus(), field);
    EXPECT_THAT(first.TakeWParams(WM_ACTIVATE), ElementsAre(WA_ACTIVE, WA_INACTIVE, WA_ACTIVE));

    // A hidden window cannot keep the focus, so it passes to the parent.
    ShowWindow(field, SW_HIDE);
    EXPECT_EQ(GetFocus(), first);
}

TEST_F(Input, AWindowIsNotToldItIsActiveWhileTheHostLacksTheFocus)
{
    Probe window(kPlain);
    m_user.Send(input::FocusChanged{false});
    window.TakeMessages();
    // Making and destroying a popup would normally hand the activation back to its owner. Without
    // the host's focus the owner hears nothing until the focus returns, and then just once.
    DestroyWindow(Probe().Create({.style = kPopup, .parent = window}));
    EXPECT_THAT(window.Take(WM_ACTIVATE), IsEmpty());
    m_user.Send(input::FocusChanged{true});
    EXPECT_THAT(window.TakeWParams(WM_ACTIVATE), ElementsAre(WA_ACTIVE));
}

TEST_F(Input, AWindowComesForwardWithTheOnesItOwns)
{
    Probe owner(kPlain), owned({kPopup, {0, 100, 50, 150}, owner, kRed});
    Probe other({.color = kBlue});
    // The handle is passed with its lowest bit set and must still be taken as the owner's.
    EXPECT_TRUE(SetForegroundWindow(FromParam<HWND>(ToParam(HWND{owner}) | 1)));
    m_user.Settle();
    EXPECT_EQ(GetActiveWindow(), owner);
    // The first point lies on the owned popup, the second just right of its edge at 50, where the
    // owner must now cover the blue window.
    EXPECT_EQ(m_device.Pixel({10, 110}), kRed);
    EXPECT_EQ(m_device.Pixel({60, 110}), kGreen);
}

TEST_F(Input, TheMenuBarOnScreenIsTheActiveWindowsAndOnlyThatTakesInput)
{
    constexpr POINT kOnBar{200, 620};
    const auto dock = [](Probe& bar, HWND owner, COLORREF color) {
        // The bar is created without a place of its own, because docking gives it one.
        // WS_EX_NOACTIVATE lets it be tapped without taking the activation.
        platform::DockMenuBar(bar.Create({kPopup, {}, owner, color, WS_EX_NOACTIVATE}));
    };
    // The main window reaches the bottom of the screen, so it lies under the bar, and a tap must
    // be given to the bar instead.
    Probe main({.rect = {0, 52, 480, 640}}), mainBar, dialogBar;
    dock(mainBar, main, kRed);
    m_user.Tap(kOnBar);
    m_user.PressKey(VK_F2);
    EXPECT_THAT(mainBar.Take(WM_LBUTTONDOWN), SizeIs(1));
    EXPECT_THAT(mainBar.TakeWParams(WM_KEYDOWN), ElementsAre(VK_F2));
    EXPECT_EQ(GetFocus(), main);

    // A dialog without a bar leaves the owner's bar in view, but that bar no longer takes taps or
    // the F2 key.
    Probe dialog({.style = kPopup, .parent = main});
    m_user.Tap(kOnBar);
    m_user.PressKey(VK_F2);
    EXPECT_EQ(m_device.Pixel(kOnBar), kRed);
    EXPECT_THAT(mainBar.Take(WM_LBUTTONDOWN), IsEmpty());
    EXPECT_THAT(mainBar.Take(WM_KEYDOWN), IsEmpty());

    dock(dialogBar, dialog, kBlue);
    m_user.Settle();
    EXPECT_EQ(m_device.Pixel(kOnBar), kBlue);

    // The dialog's bar is owned by it and goes with it, which uncovers the main window's bar
    // again.
    DestroyWindow(dialog);
    m_user.Settle();
    EXPECT_FALSE(IsWindow(dialogBar));
    EXPECT_EQ(m_device.Pixel(kOnBar), kRed);
}

} // namespace
