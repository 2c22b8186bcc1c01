/*
 * Checks the order in which messages are delivered and how nested modal loops share input, timers,
 * closing and quitting. RunDialog and RunDialogIn open a popup owned by m_main, give it exclusive
 * input and stay in a ModalLoop until it ends. Calls on m_user return while such a loop is still
 * running, so a test can go on sending input from outside and look at the state in between. Tests
 * that leave a dialog open finish with CloseRequested, which ends its loop.
 */
#include "platform/threads.h"
#include "platform/windows/modal_loop.h"
#include "tests/platform/windows/probe.h"

namespace {

namespace input = platform::input;

using platform::Milliseconds;
using platform::ModalLoop;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::Not;
using testing::SizeIs;

class MessageLoop : public WindowTest {
protected:
    // A dialog that notes its name when it ends. WM_USER makes it run `inside`.
    void RunDialog(const char* name, std::function<void()> inside = {}, bool refusesToEnd = false)
    {
        Probe dialog({.style = kPopup, .parent = m_main});
        // Declared after the dialog, so it is released before the dialog is destroyed.
        const platform::ExclusiveInput exclusive(dialog);
        // The function passed here runs when the loop is asked to cancel. It posts IDCANCEL, whose
        // handler ends the loop; a dialog that refuses does nothing.
        ModalLoop loop([&] {
            if (!refusesToEnd)
                PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        dialog.On(WM_COMMAND, [&] { loop.End(); });
        dialog.On(WM_USER, inside);
        // Posted and not sent, so that `inside` runs from within the loop, and dialogs opened
        // there are nested in this one.
        PostMessageW(dialog, WM_USER, 0, 0);
        loop.Run(dialog, {});
        // Reached only after the loop has returned, so m_ended lists the dialogs in the order in
        // which they ended.
        m_ended.emplace_back(name);
    }

    // One that the test watches, and ends by closing the program.
    void RunDialogIn(Probe& dialog, DWORD style = 0)
    {
        const platform::ExclusiveInput exclusive(
            dialog.Create({.style = kPopup | style, .parent = m_main}));
        ModalLoop([] {}).Run(dialog, {});
    }

    std::vector<std::string> m_ended;
    Probe m_main;
};

TEST_F(MessageLoop, PostedMessagesComeBeforeInputThenPaintThenTimers)
{
    m_main.Create(kPlain);
    m_main.TakeMessages();
    SetTimer(m_main, 1, 10, nullptr);
    // Three periods of the timer pass here, yet just one WM_TIMER is expected, since missed ticks
    // do not pile up.
    m_device.Host().Sleep(Milliseconds{35});
    // The key is queued before WM_USER is posted but must arrive after it.
    m_device.Host().Queue(input::KeyDown{VK_UP});
    PostMessageW(m_main, WM_USER, 0, 0);

    MSG message{};
    // The filter finds the key past the posted message. PM_NOREMOVE leaves it in the queue, so the
    // order below is unchanged.
    EXPECT_TRUE(PeekMessageW(&message, nullptr, WM_KEYDOWN, WM_KEYUP, PM_NOREMOVE));
    m_user.Settle();
    EXPECT_THAT(m_main.TakeMessages(),
                ElementsAre(WM_USER, WM_KEYDOWN, WM_PAINT, WM_ERASEBKGND, WM_TIMER));
}

TEST_F(MessageLoop, TimersRunInsideModalLoopsUntilTheyAreKilled)
{
    m_main.Create(kPlain);
    SetTimer(m_main, 1, 10, nullptr);
    // Setting the same timer again replaces its period, so timer 1 runs every 50 ms and not every
    // 10.
    SetTimer(m_main, 1, 50, nullptr);
    SetTimer(m_main, 2, 120, nullptr);
    m_user.Run([&] { RunDialog("dialog"); });
    m_user.Wait(Milliseconds{150});
    EXPECT_TRUE(KillTimer(m_main, 1));
    m_user.Wait(Milliseconds{100});
    // Timer 1 fires at 50 and 100, timer 2 at 120, and timer 1 again at 150. After it is killed
    // only timer 2 is left, at 240 of the 250 ms.
    EXPECT_THAT(m_main.TakeWParams(WM_TIMER), ElementsAre(1, 1, 2, 1, 2));
    m_user.Send(input::CloseRequested{});
}

TEST_F(MessageLoop, OnlyTheInnermostDialogTakesInputAndQuitEndsThemAll)
{
    m_main.Create(kPlain);
    MSG last{};
    m_user.Run([&] {
        RunDialog("outer", [&] { RunDialog("inner", [&] { RunDialog("innermost"); }); });
        // Runs once the outermost dialog has returned, and picks up the WM_QUIT that ended the
        // loops.
        GetMessageW(&last, nullptr, 0, 0);
    });
    const HWND innermost = GetActiveWindow();
    // The main window is disabled while dialogs run, so it cannot take the activation from the
    // innermost.
    SetActiveWindow(m_main);
    EXPECT_EQ(GetActiveWindow(), innermost);

    // Ending one dialog gives input back to the one beneath it, not to the main window.
    SendMessageW(innermost, WM_COMMAND, IDCANCEL, 0);
    m_user.Settle();
    EXPECT_FALSE(IsWindowEnabled(m_main));
    EXPECT_TRUE(IsWindowEnabled(GetActiveWindow()));

    PostQuitMessage(7);
    m_user.Settle();
    EXPECT_THAT(m_ended, ElementsAre("innermost", "inner", "outer"));
    EXPECT_EQ(last.message, WM_QUIT);
    // The exit code has to pass through the remaining loops and reach the outermost GetMessageW
    // unchanged.
    EXPECT_EQ(last.wParam, 7u);
    EXPECT_EQ(GetActiveWindow(), m_main);
}

TEST_F(MessageLoop, ClosingCancelsEveryLoopBeforeTheMainWindowHearsOfIt)
{
    m_main.On(WM_CLOSE, [&] { m_ended.emplace_back("main"); });
    // The dialogs open while the main window is still being created, so Create does not return
    // until the outer one has ended.
    m_main.On(WM_CREATE, [&] {
        RunDialog("outer", [&] {
            RunDialog("stubborn", {}, true);
            // Opened after closing has begun, as soon as the stubborn one has been ended against
            // its will. It must end as well before the outer dialog can.
            RunDialog("latecomer");
        });
    });
    m_user.Run([&] { m_main.Create(kPlain); });
    m_user.Send(input::CloseRequested{});
    EXPECT_THAT(m_ended, ElementsAre("stubborn", "latecomer", "outer", "main"));
    EXPECT_FALSE(IsWindow(m_main));
}

TEST_F(MessageLoop, AModalLoopEndsTheCapture)
{
    SetCapture(m_main.Create(kPlain));
    // Making the loop is enough to cancel the capture; it is never run here.
    const ModalLoop loop({});
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_THAT(m_main.Take(WM_CANCELMODE), SizeIs(1));
}

TEST_F(MessageLoop, ADialogGetsTheKeysButNotTheTapsThatWereMadeBeforeItOpened)
{
    constexpr POINT kSpot{50, 200};
    Probe dialog;
    m_main.Create(kPlain);
    m_main.On(WM_LBUTTONDOWN, [&] {
        // These events are queued while the main window is still handling the press, so they are
        // older than the dialog. The stylus and wheel events must be dropped, the keys and the
        // request to come forward kept.
        const input::Event whileBusy[] = {input::StylusMove{kSpot},  input::StylusUp{kSpot},
                                          input::Wheel{kSpot, 1},    input::StylusDown{kSpot},
                                          input::KeyDown{VK_RETURN}, input::Character{u'x'},
                                          input::RaiseRequested{}};
        for (const input::Event& event : whileBusy)
            m_device.Host().Queue(event);
        // A scroll bar gives the queued wheel event something to move, so that the absence of
        // WM_VSCROLL means something.
        RunDialogIn(dialog, WS_VSCROLL);
    });
    m_user.Send(input::StylusDown{kSpot});
    m_user.Send(input::StylusUp{kSpot});
    const auto messages = dialog.TakeMessages();
    EXPECT_THAT(messages, Each(Not(AnyOf(WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP, WM_VSCROLL))));
    EXPECT_THAT(messages, testing::IsSupersetOf({WM_KEYDOWN, WM_CHAR}));
    EXPECT_EQ(m_device.Host().TimesRaised(), 1);

    m_user.Send(input::KeyDown{VK_RETURN});
    // Return went down before the dialog opened and was never released, so this press must be
    // marked as a repeat.
    EXPECT_TRUE(dialog.Take(WM_KEYDOWN).at(0).lParam & kKeyWasDown) << "the key is still held";
    // A tap made after the opening does get through, so the dialog is not deaf to the stylus.
    m_user.Tap(kSpot);
    EXPECT_THAT(dialog.Take(WM_LBUTTONUP), SizeIs(1));
    m_user.Send(input::CloseRequested{});
}

TEST_F(MessageLoop, TheStrokeThatOpenedADialogDoesNotEndInIt)
{
    Probe dialog;
    m_main.Create(kPlain);
    m_main.On(WM_LBUTTONDOWN, [&] { RunDialogIn(dialog); });
    // The press opens the dialog, and the rest of the same stroke, its move and release, must not
    // reach it.
    m_user.Drag({50, 200}, {60, 210});
    EXPECT_THAT(dialog.TakeMessages(), Each(Not(AnyOf(WM_MOUSEMOVE, WM_LBUTTONUP))));
    m_user.Send(input::CloseRequested{});
}

} // namespace
