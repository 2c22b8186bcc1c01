/*
 * Drives the menu bars that SHCreateMenuBar makes, both captioned soft keys and picture buttons,
 * with simulated taps, strokes and keys. A test makes its bar with MakeBar, acts on it through
 * m_user, Press or Tell, and then compares the fixture's log of commands and menu events, the
 * pixels on the device, or the answers to toolbar messages. TakeLog also empties the log, so each
 * comparison covers only what happened since the one before. Bars belong to m_owner or to a second
 * window, and share the bottom strip of the screen.
 */
#include "platform/gdi.h"
#include "platform/kernel.h"
#include "platform/menu_bar.h"
#include "tests/platform/controls/menus/menu_fixture.h"

namespace {

namespace input = platform::input;

// The strip is 26 pixels high. The two key points lie in the middle of its left and right halves,
// 60 of 0 to 120 and 180 of 120 to 240, and at half its height: (294 + 320) / 2 = 307.
constexpr RECT kBarArea{0, 294, 240, 320};
constexpr POINT kLeftKey{60, 307};
constexpr POINT kRightKey{180, 307};
// The picture tests expect exactly one pixel of each of these colours on the bar, so nothing else
// drawn there may use pure red or pure blue.
constexpr COLORREF kUndoPicture = RGB(255, 0, 0);
constexpr COLORREF kHintPicture = RGB(0, 0, 255);

class MenuBars : public MenuFixture {
protected:
    HWND MakeBar(HWND window, UINT id)
    {
        // Members that are not named here are zero, so hwndMB starts as null and is filled in by
        // the call. The picture strip is passed for soft keys too, so one helper serves both kinds
        // of bar.
        SHMENUBARINFO info{.cbSize = sizeof info,
                           .hwndParent = window,
                           .nToolBarId = id,
                           .nBmpId = IDB_TEST_PICTURES,
                           .cBmpImages = 3};
        SHCreateMenuBar(&info);
        m_user.Settle();
        return info.hwndMB;
    }

    LRESULT Tell(HWND bar, UINT message, WPARAM button, LPARAM value = 0)
    {
        // The answer is kept before settling, so that callers get the reply to their message and
        // find the pixels already up to date.
        const LRESULT result = SendMessageW(bar, message, button, value);
        m_user.Settle();
        return result;
    }

    static RECT ButtonRect(HWND bar, int index)
    {
        RECT rect{};
        // The toolbar answers in its own client coordinates. Adding the strip's top turns them
        // into screen coordinates, so a top of 0 becomes 294; the left edge needs no shift because
        // the strip starts at 0.
        SendMessageW(bar, TB_GETITEMRECT, index, ToParam(&rect));
        OffsetRect(&rect, 0, kBarArea.top);
        return rect;
    }

    static POINT OnButton(HWND bar, int index)
    {
        // Two pixels inside the left edge still hits a narrow button.
        return {ButtonRect(bar, index).left + 2, kLeftKey.y};
    }
};

TEST_F(MenuBars, SoftKeysAnswerToTapsAndKeysWithoutTakingTheFocus)
{
    MakeBar(m_owner, IDR_TEST_SOFTKEYS);
    m_user.Tap(kLeftKey);
    Press({VK_F1});
    // This stroke starts on the key but is released far above the bar, so it must add nothing: the
    // two commands come from the tap and from F1.
    m_user.Drag(kLeftKey, {kLeftKey.x, 100});
    EXPECT_EQ(TakeLog(), (Log{CMD_UNDO, CMD_UNDO}));

    // The popup sits in the corner above the bar, with its right edge at 240 and its bottom at
    // 294. A second tap on the same key closes it without a choice.
    m_user.Tap(kRightKey);
    EXPECT_EQ(PopupRect().right, kBarArea.right);
    EXPECT_EQ(PopupRect().bottom, kBarArea.top);
    m_user.Tap(kRightKey);
    EXPECT_EQ(TakeLog(), Cancelled());

    Press({VK_F2, VK_F2});
    EXPECT_EQ(TakeLog(), Cancelled());
    EXPECT_EQ(GetActiveWindow(), m_owner);
    EXPECT_EQ(GetFocus(), m_owner);
}

TEST_F(MenuBars, AHeldSoftKeyActsOnce)
{
    MakeBar(m_owner, IDR_TEST_SOFTKEYS);
    // No key is released in between, so the second F1 and F2 are repeats. A repeated F2 must not
    // close the popup again, as a separate second press does.
    for (const UINT key : {VK_F1, VK_F1, VK_F2, VK_F2})
        m_user.Send(input::KeyDown{key});
    EXPECT_EQ(TakeLog(), (Log{CMD_UNDO, WM_ENTERMENULOOP}));
}

TEST_F(MenuBars, OneStrokeLeadsFromTheButtonToAnItem)
{
    MakeBar(m_owner, IDR_TEST_SOFTKEYS);
    // The stroke is released at y = 284, on the popup that the press opened, which chooses the
    // item there in one movement.
    m_user.Drag(kRightKey, {kRightKey.x, kBarArea.top - 10});
    EXPECT_EQ(TakeLog(), Chose(CMD_ABOUT));
}

TEST_F(MenuBars, PictureButtonsShowTheirPartOfTheStripAndServeTheSoftKeys)
{
    const HWND bar = MakeBar(m_owner, IDR_TEST_ICONS);
    // Each button must show its own part of the strip: one red pixel in the first, one blue in the
    // second.
    EXPECT_EQ(m_device.CountPixels(ButtonRect(bar, 0), kUndoPicture), 1);
    EXPECT_EQ(m_device.CountPixels(ButtonRect(bar, 1), kHintPicture), 1);
    EXPECT_EQ(m_device.CountPixels(kBarArea, RGB(255, 0, 255)), 0);

    m_user.Tap(OnButton(bar, 1));
    // Button 2 takes a place in the row but answers no tap, so the log holds just the hint and
    // then the undo from F1.
    m_user.Tap(OnButton(bar, 2));
    Press({VK_F1});
    EXPECT_EQ(TakeLog(), (Log{CMD_HINT, CMD_UNDO}));
    Press({VK_F2, VK_DOWN, VK_RETURN});
    EXPECT_EQ(TakeLog(), Chose(CMD_NEW));
}

TEST_F(MenuBars, ButtonsAreDisabledHiddenAndDeleted)
{
    const HWND bar = MakeBar(m_owner, IDR_TEST_ICONS);
    // The place is noted before the row changes. Once the first button is hidden, the same point
    // lies on the next one and gives CMD_HINT.
    const POINT firstPlace = OnButton(bar, 0);
    // Disabling has to show as well as act: the red pixel goes, and neither the tap nor F1 sends
    // the command.
    Tell(bar, TB_ENABLEBUTTON, CMD_UNDO, FALSE);
    EXPECT_EQ(m_device.CountPixels(kBarArea, kUndoPicture), 0);
    m_user.Tap(firstPlace);
    Press({VK_F1});
    EXPECT_EQ(TakeLog(), Log{});

    Tell(bar, TB_HIDEBUTTON, CMD_UNDO, TRUE);
    EXPECT_TRUE(Tell(bar, TB_ISBUTTONHIDDEN, CMD_UNDO));
    m_user.Tap(firstPlace);
    EXPECT_EQ(TakeLog(), Log{CMD_HINT});

    // TB_DELETEBUTTON wants an index, not a command, so the inner call translates it first.
    Tell(bar, TB_DELETEBUTTON, Tell(bar, TB_COMMANDTOINDEX, CMD_HINT));
    EXPECT_EQ(m_device.CountPixels(kBarArea, kHintPicture), 0);
    EXPECT_EQ(Tell(bar, TB_GETSTATE, CMD_HINT), -1);
    TBBUTTON last{};
    // The hidden button still counts. Of four buttons three are left, so index 3 fails and index 2
    // is now the menu button.
    EXPECT_FALSE(Tell(bar, TB_GETBUTTON, 3, ToParam(&last)));
    EXPECT_TRUE(Tell(bar, TB_GETBUTTON, 2, ToParam(&last)));
    EXPECT_EQ(last.idCommand, CMD_MENU);
}

TEST_F(MenuBars, ShowAChangedCaptionOrCheck)
{
    const HWND bar = MakeBar(m_owner, IDR_TEST_SOFTKEYS);
    const auto original = m_device.Pixels(kBarArea);
    WCHAR caption[] = u"Back";
    const TBBUTTONINFOW info{sizeof info, TBIF_TEXT, caption};
    Tell(bar, TB_SETBUTTONINFOW, 0, ToParam(&info));
    const auto renamed = m_device.Pixels(kBarArea);
    // Each picture is compared with the one just before it, so the new caption and the check mark
    // must each be visible by themselves.
    EXPECT_NE(renamed, original);

    Tell(bar, TB_CHECKBUTTON, CMD_UNDO, TRUE);
    EXPECT_EQ(Tell(bar, TB_GETSTATE, CMD_UNDO), TBSTATE_ENABLED | TBSTATE_CHECKED);
    EXPECT_NE(m_device.Pixels(kBarArea), renamed);
}

TEST_F(MenuBars, BelongToTheirWindowAndLeaveNothingBehind)
{
    MakeBar(m_owner, IDR_TEST_SOFTKEYS);
    const auto softKeys = m_device.Pixels(kBarArea);
    // Counted after the first bar exists, so that the comparison at the end shows only what the
    // second window and its bar leave behind.
    const auto objectCount = platform::LiveGdiObjectCount();

    const HWND second = MakeOwner();
    const HWND bar = MakeBar(second, IDR_TEST_ICONS);
    const auto popup = FromParam<HMENU>(Tell(bar, SHCMBM_GETSUBMENU, 0, CMD_MENU));
    // A submenu at position 3 shows that the handle is alive now; the same call must give null
    // once the window is gone.
    EXPECT_NE(GetSubMenu(popup, 3), nullptr);
    EXPECT_EQ(m_device.CountPixels(kBarArea, kUndoPicture), 1);

    // The menu is opened first, so the window is destroyed while its popup is still up. The first
    // bar must then reappear exactly as it was.
    Press({VK_F2});
    DestroyWindow(second);
    m_user.Settle();
    EXPECT_EQ(m_device.Pixels(kBarArea), softKeys);
    EXPECT_EQ(GetSubMenu(popup, 3), nullptr);
    EXPECT_EQ(platform::LiveGdiObjectCount(), objectCount);
}

TEST_F(MenuBars, AreRefusedWithAReason)
{
    // Each case pairs a window and a resource with the error expected from GetLastError. A
    // truncated resource is reported in the same way as one that is not found.
    const std::tuple<HWND, UINT, DWORD> cases[] = {
        {m_owner, IDR_TEST_MENU, ERROR_RESOURCE_NAME_NOT_FOUND},
        {m_owner, IDR_TEST_TRUNCATED, ERROR_RESOURCE_NAME_NOT_FOUND},
        {nullptr, IDR_TEST_SOFTKEYS, ERROR_INVALID_WINDOW_HANDLE},
    };
    for (const auto& [window, id, error] : cases) {
        SHMENUBARINFO info{.cbSize = sizeof info, .hwndParent = window, .nToolBarId = id};
        EXPECT_FALSE(SHCreateMenuBar(&info)) << id;
        EXPECT_EQ(GetLastError(), error) << id;
    }
}

} // namespace
