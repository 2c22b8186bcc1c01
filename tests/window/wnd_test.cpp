/*
 * Runs CeWnd through a mocked subclass and a simulated user, and checks how window messages become
 * handler calls, results and changes of the bound handle. The tests share a fixture whose parent
 * window hosts the window under test. Expectations are written before the input or message that
 * meets them, and an expectation that names no count must be met exactly once.
 */
#include "platform/controls.h"
#include "platform/kernel.h"
#include "tests/window/window_test.h"

namespace {

using testing::_;
using testing::DoAll;
using testing::FieldsAre;
using testing::NiceMock;
using testing::Return;
using testing::SetArgReferee;

// Left, top, right, bottom: 100 wide and 50 high. The offset of (10, 20) matters to the mouse
// test, which converts between the two coordinate systems.
constexpr RECT kPlace{10, 20, 110, 70};

// A mocked handler returns 0 and leaves bHandled as it came unless a test gives it an action, so
// messages stay unclaimed by default.
class SpyWindow : public CeWnd {
public:
    MOCK_METHOD(void, OnFirstMessage, (HWND), (override));
    MOCK_METHOD(int, OnCreate, (CREATESTRUCTW*, bool&), (override));
    MOCK_METHOD(void, OnDestroy, (bool&), (override));
    MOCK_METHOD(void, OnFinalMessage, (HWND), (override));
    MOCK_METHOD(int, OnCommand, (WPARAM, LPARAM, bool&), (override));
    MOCK_METHOD(void, OnChar, (UINT, UINT, UINT, bool&), (override));
    MOCK_METHOD(void, OnKeyDown, (UINT, UINT, UINT, bool&), (override));
    MOCK_METHOD(void, OnKeyUp, (UINT, UINT, UINT, bool&), (override));
    MOCK_METHOD(void, OnLButtonDown, (UINT, POINT, bool&), (override));
    MOCK_METHOD(void, OnLButtonUp, (UINT, POINT, bool&), (override));
    MOCK_METHOD(void, OnTimer, (UINT, bool&), (override));
    MOCK_METHOD(void, OnOrientationChange, (int, int, bool&), (override));
};

class Wnd : public WindowTest {
protected:
    // NiceMock keeps quiet about handler calls that a test does not expect, such as those made
    // during creation.
    NiceMock<SpyWindow> m_window;
};

} // namespace

TEST_F(Wnd, IsBoundFromCreateUntilDestroy)
{
    // Lives to the end of the test, so the expectations added after the creation are also held to
    // the order in which they are written.
    const testing::InSequence inOrder;
    HWND handle = nullptr;
    EXPECT_CALL(m_window, OnFirstMessage).WillOnce([&](HWND hWnd) {
        handle = hWnd;
        // The first message comes before the object is bound, which is why the handler gets the
        // handle as an argument.
        EXPECT_EQ(m_window.m_hWnd, nullptr);
    });
    EXPECT_CALL(m_window, OnCreate).WillOnce([&](CREATESTRUCTW*, bool& bHandled) {
        EXPECT_EQ(m_window.m_hWnd, handle);
        bHandled = true;
        return -1; // does not stop the creation
    });
    ASSERT_TRUE(CreateChild(m_window, kPlace));
    EXPECT_EQ(PlaceOf(m_window), kPlace);
    EXPECT_EQ(ClassNameOf(m_window), u"TheWnd:GENERIC");

    EXPECT_CALL(m_window, OnDestroy);
    // The matcher copies the handle when this line runs, so it must come after the creation that
    // filled it in.
    EXPECT_CALL(m_window, OnFinalMessage(handle));
    // The child is never destroyed directly: it has to notice its end when the parent takes it
    // along.
    m_parent.DestroyWindow();
    EXPECT_EQ(m_window.m_hWnd, nullptr);
}

TEST_F(Wnd, GoesWithItsObject)
{
    HWND handle = nullptr;
    {
        CeWnd window;
        CreateChild(window, kPlace);
        // Copied out of the scope, since the object is gone by the time the handle is checked
        // again.
        handle = window;
        ASSERT_TRUE(IsWindow(handle));
    }
    EXPECT_FALSE(IsWindow(handle));
}

TEST_F(Wnd, InputReachesItsHandlers)
{
    CreateChild(m_window, kPlace);
    m_window.SetFocus();
    // Due every 100 ms, so the wait of 150 ms below holds one tick; the second would come at 200.
    m_window.SetTimer(7, 100);

    const testing::InSequence inOrder;
    EXPECT_CALL(m_window, OnKeyDown(VK_LEFT, _, _, _));
    EXPECT_CALL(m_window, OnKeyUp(VK_LEFT, _, _, _));
    EXPECT_CALL(m_window, OnChar(u'x', _, _, _));
    EXPECT_CALL(m_window, OnTimer(7, _));
    EXPECT_CALL(m_window, OnLButtonDown(MK_LBUTTON, FieldsAre(5, 6), _)).WillOnce([&] {
        // Without the capture the release would not arrive, as the drag ends outside the window.
        m_window.SetCapture();
    });
    // The release at x = 9 lies one to the left of the window's edge at 10. That -1 arrives as an
    // unsigned 16-bit value, 65535.
    EXPECT_CALL(m_window, OnLButtonUp(_, FieldsAre(65535, 6), _));
    m_user.PressKey(VK_LEFT);
    m_user.Type(u"x");
    m_user.Wait(platform::Milliseconds(150));
    m_user.Drag(OnScreen({15, 26}), OnScreen({9, 26}));
}

TEST_F(Wnd, AResultCountsOnlyWhenTheMessageIsTaken)
{
    CreateChild(m_window, kPlace);
    // Both calls return 42, but only the second sets bHandled, the argument with index 2. The
    // first result is therefore dropped in favour of 0.
    EXPECT_CALL(m_window, OnCommand(3, 4, _))
        .WillOnce(Return(42))
        .WillOnce(DoAll(SetArgReferee<2>(true), Return(42)));
    EXPECT_EQ(m_window.SendMessageW(WM_COMMAND, 3, 4), 0);
    EXPECT_EQ(m_window.SendMessageW(WM_COMMAND, 3, 4), 42);
}

TEST_F(Wnd, AnUnclaimedMessageReachesTheBaseClassDespiteNestedOnes)
{
    ASSERT_TRUE(CreateChild(m_window, kPlace, WC_EDIT));
    EXPECT_EQ(ClassNameOf(m_window), u"TheWnd:EDIT");
    m_window.SetWindowTextW(u"");
    m_window.SetFocus();

    // GetFont makes the window handle another message while "a" is still in progress; "a" must
    // reach the edit control all the same. The second character is claimed, so "b" never gets
    // there.
    EXPECT_CALL(m_window, OnChar)
        .WillOnce([&] { m_window.GetFont(); })
        .WillOnce(SetArgReferee<3>(true));
    m_user.Type(u"ab");
    EXPECT_EQ(TextOf(m_window), u"a");
}

TEST_F(Wnd, ARegisteredClassServesSeveralWindowsUnderItsPrefix)
{
    // The same call succeeds below, once the class is registered.
    EXPECT_FALSE(CreateChild(m_window, kPlace, u"Board"));

    const HBRUSH black = CreateSolidBrush(kBlack);
    ASSERT_TRUE(
        CeWnd::RegisterClassW(u"Board", 0, 0, 0, nullptr, nullptr, black, nullptr, nullptr));
    CeWnd second;
    ASSERT_TRUE(CreateChild(m_window, {0, 0, 10, 10}, u"Board"));
    ASSERT_TRUE(CreateChild(second, {10, 0, 20, 10}, u"Board"));
    EXPECT_EQ(ClassNameOf(second), u"TheWnd:Board");
    m_user.Settle();
    // Two windows of 10 by 10 side by side, filled by the class brush, make 2 * 100 black pixels.
    // Settling first gives them the chance to paint.
    EXPECT_EQ(CountPixels({0, 0, 30, 30}, kBlack), 200);
}

TEST_F(Wnd, SubclassingInterceptsAControlUntilItIsUndone)
{
    const HWND edit = AddChild(WC_EDIT, kPlace, 0, IDC_NAME);
    // No child has this id, so there is nothing to bind to.
    EXPECT_FALSE(m_window.Subclass(IDC_CITY, m_parent));
    ASSERT_TRUE(m_window.Subclass(IDC_NAME, m_parent));
    // The object is already bound to the edit control and must refuse a second window.
    EXPECT_FALSE(m_window.Subclass(m_parent));

    EXPECT_CALL(m_window, OnChar).WillOnce(SetArgReferee<3>(true));
    SetFocus(edit);
    m_user.Type(u"a");
    // The claimed "a" never reached the control; from here on "b" goes straight to it.
    EXPECT_EQ(m_window.Unsubclass(), edit);
    m_user.Type(u"b");
    EXPECT_EQ(TextOf(edit), u"b");
}

TEST_F(Wnd, ARotationIsReportedOnceByTheNextSizeChange)
{
    CreateChild(m_window, kPlace);
    // One call for three moves: 50 by 50 comes before the rotation, 60 by 30 reports it, and 70 by
    // 30 must not report it again.
    EXPECT_CALL(m_window, OnOrientationChange(60, 30, _));
    m_window.MoveWindow(0, 0, 50, 50, TRUE);
    m_user.Send(platform::input::ScreenRotated{});
    m_window.MoveWindow(0, 0, 60, 30, TRUE);
    m_window.MoveWindow(0, 0, 70, 30, TRUE);
}

TEST_F(Wnd, ACrashIsShownAndThenEndsTheProgram)
{
    CreateChild(m_window, kPlace);
    // The return type has to be spelled out because the body leaves by the exception and returns
    // nothing.
    EXPECT_CALL(m_window, OnCommand).WillOnce([]() -> int { RaiseException(1, 0, 0, nullptr); });
    // Starts at a value other than the expected 0, so the last check proves that SendMessageW did
    // return.
    LRESULT result = -1;
    m_user.Run([&] {
        result = m_window.SendMessageW(WM_COMMAND, 0, 0);
        for (MSG message; GetMessageW(&message, nullptr, 0, 0);)
            DispatchMessageW(&message);
    });

    EXPECT_EQ(TextOf(GetActiveWindow()), u"Software Error");
    EXPECT_THAT(ActiveBoxText(),
                testing::ContainsRegex(
                    "Child at [0-9]+:[0-9:]+ had an internal crash. Now closing program."));
    m_user.Tap(GetDlgItem(GetActiveWindow(), IDOK));
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(m_user.ProgramIsRunning());
}
