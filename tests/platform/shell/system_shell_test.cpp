/*
 * Checks what the shell does around a program's windows: the top bar with its title, OK button and
 * icons, the room taken by the input panel, rotation of the screen, and recognition of a held
 * stylus. Probe windows record the messages they get, and Take or TakeWParams removes those it
 * returns, so a later call sees only newer ones. Tests send input or system events through m_user
 * and then read pixels, window rectangles or the recorded messages.
 */
#include "platform/gdi/theme.h"
#include "platform/shell.h"
#include "tests/platform/windows/probe.h"

namespace {

namespace input = platform::input;

using platform::Milliseconds;
using Shell = WindowTest;
using testing::ElementsAre;
using testing::IsEmpty;

// The screen is 480 by 640. The top bar takes the first 52 rows, and a window above the menu bar
// ends at 588, which leaves 52 rows below it.
constexpr RECT kTopBar{0, 0, 480, 52};
constexpr RECT kAboveMenuBar{0, 52, 480, 588};

void MakeFullScreen(HWND dialog)
{
    const SHINITDLGINFO info{SHIDIM_FLAGS, dialog, SHIDIF_DONEBUTTON | SHIDIF_SIZEDLGFULLSCREEN};
    SHInitDialog(&info);
}

TEST_F(Shell, TheTopBarShowsTheTitleOfTheActiveWindowOrElseOfItsOwner)
{
    const auto topBar = [&] {
        // The screen is settled before the copy is taken. Only the left 300 columns are compared,
        // so what the right end of the bar shows has no influence.
        m_user.Settle();
        return m_device.Pixels({0, 0, 300, 52});
    };
    Probe main(kPlain);
    const auto first = topBar();
    SetWindowTextW(main, u"Klondike");
    const auto second = topBar();
    EXPECT_NE(second, first);
    // The bar follows the new title, but the host's own title stays as it was.
    EXPECT_EQ(m_device.Host().Title(), u"Probe");

    // The dialog is also titled "Probe", so the bar must look as it did at first. With an empty
    // title the bar falls back on the owner's "Klondike", and a text set through SHSetNavBarText
    // wins over that.
    Probe dialog({.style = kPopup, .parent = main});
    EXPECT_EQ(topBar(), first);
    SetWindowTextW(dialog, u"");
    EXPECT_EQ(topBar(), second);
    SHSetNavBarText(dialog, u"Probe");
    EXPECT_EQ(topBar(), first);

    SHFullScreen(dialog, SHFS_HIDETASKBAR);
    m_user.Settle();
    EXPECT_EQ(m_device.CountPixels(kTopBar, platform::theme::kTopBar), 0);
    // The bar was hidden for the dialog alone, so it returns with the owner's title when the
    // dialog goes.
    DestroyWindow(dialog);
    EXPECT_EQ(topBar(), second);
}

TEST_F(Shell, TheOkButtonSendsIdOkToTheWindowThatAskedForIt)
{
    const POINT onButton =
        platform::TopLeft(platform::CenteredIn(platform::theme::OkButtonRect(kTopBar), {}));
    Probe dialog(kPlain);
    // Neither a tap before the button exists nor a stroke that starts on it and ends elsewhere may
    // send a command.
    m_user.Tap(onButton);
    MakeFullScreen(dialog);
    m_user.Drag(onButton, {10, 10});
    EXPECT_THAT(dialog.Take(WM_COMMAND), IsEmpty());

    m_user.Tap(onButton);
    EXPECT_THAT(dialog.TakeWParams(WM_COMMAND), ElementsAre(IDOK));
    EXPECT_EQ(GetActiveWindow(), dialog);

    // A child window cannot ask for the button.
    Probe child({.style = kChild, .parent = dialog});
    EXPECT_FALSE(SHDoneButton(child, SHDB_SHOW));
}

TEST_F(Shell, TheInputPanelTakesRoomFromWindowsThatPassOnTheSettingChange)
{
    Probe window(kPlain);
    SHACTIVATEINFO state{sizeof state};
    // Stands in for a window procedure: the probe only records WM_SETTINGCHANGE, and the window is
    // resized when the message is handed to the shell together with the state.
    const auto passOn = [&] {
        for (const WPARAM setting : window.TakeWParams(WM_SETTINGCHANGE))
            SHHandleWMSettingChange(window, setting, 0, &state);
    };
    m_user.Send(input::InputPanelChanged{true});
    passOn();
    SIPINFO info{sizeof info};
    SHSipInfo(SPI_GETSIPINFO, 0, &info, 0);
    // The panel takes 160 rows above the menu bar: 588 - 160 = 428.
    EXPECT_EQ(info.rcVisibleDesktop, (RECT{0, 52, 480, 428}));
    EXPECT_EQ(ScreenRectOf(window), info.rcVisibleDesktop);

    SHHandleWMActivate(window, WA_INACTIVE, 0, &state, 0);
    SHSipPreference(nullptr, SIP_FORCEDOWN);
    passOn();
    SHSipInfo(SPI_GETSIPINFO, 0, &info, 0);
    // With the panel down the visible desktop reaches the bottom of the screen, while the window
    // stops at 588 to leave the menu bar free.
    EXPECT_EQ(info.rcVisibleDesktop.bottom, 640);
    EXPECT_EQ(ScreenRectOf(window), kAboveMenuBar);

    SHHandleWMActivate(window, WA_ACTIVE, 0, &state, 0);
    // passOn has taken the earlier messages, so the single one found here comes from the
    // activation.
    EXPECT_THAT(window.TakeWParams(WM_SETTINGCHANGE), ElementsAre(SPI_SETSIPINFO));
}

TEST_F(Shell, AfterARotationFullScreenWindowsFitAgainAndOthersAreCentred)
{
    Probe main({.rect = kAboveMenuBar}), box({kPopup, {0, 500, 100, 560}, main, kRed});
    DEVMODEW mode{sizeof mode, DM_DISPLAYORIENTATION};
    // CDS_TEST only reads the orientation into mode. Reading it inside WM_SIZE shows that the new
    // value is in force by the time the window is resized.
    main.On(WM_SIZE, [&] { ChangeDisplaySettingsEx(nullptr, &mode, nullptr, CDS_TEST, nullptr); });
    m_user.Send(input::ScreenRotated{});

    EXPECT_EQ(mode.dmDisplayOrientation, DMDO_90);
    // The turned screen is 640 by 480, so the window ends at 480 - 52 = 428. The box of 100 by 60
    // moves to the middle: (640 - 100) / 2 = 270 and (480 - 60) / 2 = 210.
    EXPECT_EQ(ScreenRectOf(main), (RECT{0, 52, 640, 428}));
    EXPECT_EQ(m_device.CountPixels({270, 210, 370, 270}, kRed), 100 * 60);
    EXPECT_EQ(m_device.Pixel({639, 0}), platform::theme::kTopBar);

    mode.dmDisplayOrientation = DMDO_0;
    ChangeDisplaySettingsEx(nullptr, &mode, nullptr, 0, nullptr);
    EXPECT_EQ(ScreenRectOf(main), kAboveMenuBar);
}

TEST_F(Shell, OnlyAStylusThatStaysPutIsHeldAndItsInputIsNotLost)
{
    Probe window(kPlain);
    std::vector<DWORD> answers;
    window.On(WM_LBUTTONDOWN, [&] {
        const SHRGINFO info{sizeof info, window, {}, SHRG_RETURNCMD};
        // The gesture is asked for while the press is being handled, so the stylus events that
        // follow have to be watched from inside this call.
        answers.push_back(SHRecognizeGesture(&info));
    });
    m_user.Tap(window);
    m_user.Drag({10, 200}, {200, 200});
    m_user.Send(input::StylusDown{{10, 200}});
    // A move of two pixels across and one down still counts as staying put, and two seconds are
    // long enough for a hold.
    m_user.Send(input::StylusMove{{12, 201}});
    m_user.Wait(Milliseconds{2000});
    EXPECT_THAT(answers, ElementsAre(0, 0, GN_CONTEXTMENU));
    // The tap and the stroke each end the recognition with a release, which must still reach the
    // window. The held stylus is never lifted, so there are two and not three.
    EXPECT_EQ(window.Take(WM_LBUTTONUP).size(), 2u);
}

TEST_F(Shell, ANotificationIconIsShownAndReportsTapsUntilItIsDeleted)
{
    Probe window(kPlain);
    const OwnedBitmap black(CreateCompatibleBitmap(nullptr, 8, 8));
    // Black serves as both mask and colour: a zero mask bit makes a pixel opaque, so the icon is a
    // solid black square.
    const ICONINFO pictures{.fIcon = TRUE, .hbmMask = black.get(), .hbmColor = black.get()};
    const OwnedIcon icon(CreateIconIndirect(&pictures));
    const NOTIFYICONDATA data{sizeof data, window, 5, NIF_ICON | NIF_MESSAGE, WM_USER, icon.get()};
    // Left of the OK button's place, at half the height of the bar.
    const POINT onIcon{platform::theme::OkButtonRect(kTopBar).left - 26, 26};

    // An icon must be added before it can be changed, and the same one cannot be added twice.
    EXPECT_FALSE(Shell_NotifyIcon(NIM_MODIFY, &data));
    EXPECT_TRUE(Shell_NotifyIcon(NIM_ADD, &data));
    EXPECT_FALSE(Shell_NotifyIcon(NIM_ADD, &data));
    m_user.Tap(onIcon);
    EXPECT_EQ(m_device.Pixel(onIcon), RGB(0, 0, 0));
    // One tap reports twice, each time with the icon's number 5 as wParam.
    EXPECT_THAT(window.TakeWParams(WM_USER), ElementsAre(5, 5));

    EXPECT_TRUE(Shell_NotifyIcon(NIM_DELETE, &data));
    m_user.Tap(onIcon);
    EXPECT_EQ(m_device.Pixel(onIcon), platform::theme::kTopBar);
    EXPECT_THAT(window.Take(WM_USER), IsEmpty());
}

} // namespace
