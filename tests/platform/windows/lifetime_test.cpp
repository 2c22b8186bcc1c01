/*
 * Checks how windows, their classes and the objects behind them come into being and go, in what
 * order their messages arrive, and that nothing stays behind. Probe windows record messages and
 * run handlers from inside them, which lets tests destroy windows at awkward moments. The live
 * counts of windows and GDI objects then show whether anything was left. The last tests cover
 * windows backed by a C++ object and the handing over of memory to the clipboard.
 */
#include "platform/clipboard.h"
#include "platform/kernel.h"
#include "platform/windows/built_in_window.h"
#include "tests/platform/windows/probe.h"

namespace {

using Windows = WindowTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Windows, CreationComesFirstAndAVisibleWindowIsShownOnlyAfterIt)
{
    // The probe starts without a window, so that the handler is in place before WM_CREATE arrives.
    Probe window;
    window.On(WM_CREATE, [&] { EXPECT_FALSE(IsWindowVisible(window)); });
    window.Create(kPlain);
    EXPECT_THAT(window.TakeMessages(),
                ElementsAre(WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW, WM_ACTIVATE, WM_SETFOCUS));
}

TEST_F(Windows, AWindowThatCannotBeMadeLeavesNothing)
{
    const WNDCLASSW refusing{
        .lpfnWndProc = [](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return -1; },
        .lpszClassName = u"Refusing"};
    RegisterClassW(&refusing);
    for (const WCHAR* name : {u"Refusing", u"Unknown"})
        EXPECT_FALSE(CreateWindowExW(0, name, u"", 0, 0, 0, 9, 9, nullptr, nullptr, nullptr, {}));
    EXPECT_FALSE(Probe().Create({.style = kChild}));
    EXPECT_EQ(platform::LiveWindowCount(), 0u);
}

TEST_F(Windows, AClassWithLiveWindowsCanNeitherGoNorBeReplaced)
{
    Probe window(kPlain);
    WNDCLASSW description{};
    // The upper-case spelling finds the class too, as class names ignore case. The description it
    // returns is complete, so registering it again can fail only because the name is in use.
    ASSERT_TRUE(GetClassInfoW(nullptr, u"PROBE", &description));
    EXPECT_FALSE(UnregisterClassW(u"Probe", nullptr));
    EXPECT_FALSE(RegisterClassW(&description));

    DestroyWindow(window);
    EXPECT_TRUE(UnregisterClassW(u"Probe", nullptr));
    EXPECT_FALSE(GetClassInfoW(nullptr, u"Probe", &description));
}

TEST_F(Windows, OwnedWindowsAreDestroyedBeforeTheirOwnerAndChildrenAfterIt)
{
    std::string order;
    Probe owner(kPlain), child({.style = kChild, .parent = owner});
    // The popup names a child as its parent, but ownership passes to the child's top-level window.
    Probe owned({.style = kPopup, .parent = child});
    EXPECT_EQ(GetWindow(owned, GW_OWNER), owner);
    owner.On(WM_DESTROY, [&] { order += "owner "; });
    child.On(WM_DESTROY, [&] { order += "child "; });
    owned.On(WM_DESTROY, [&] { order += "owned "; });

    EXPECT_TRUE(DestroyWindow(owner));
    EXPECT_EQ(order, "owned owner child ");
    // The handles are dead by now, so destroying again and posting to the child must both fail
    // instead of reaching freed windows.
    EXPECT_FALSE(DestroyWindow(owner));
    EXPECT_FALSE(PostMessageW(child, WM_USER, 0, 0));
}

TEST_F(Windows, AParentMayBeDestroyedFromAnyMessageToItsChild)
{
    // Each round destroys the parent, and the child with it, from inside one of these messages.
    // The calls after that message then work with a dead handle and must cope: with WM_CREATE that
    // is everything from SetScrollRange on.
    for (const UINT message : {WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW, WM_PAINT, WM_ERASEBKGND,
                               WM_SETFOCUS, WM_LBUTTONDOWN, WM_VSCROLL, WM_TIMER, WM_CANCELMODE,
                               WM_KILLFOCUS, WM_ENABLE, WM_DESTROY}) {
        Probe parent(kPlain), child;
        child.On(message, [&] { DestroyWindow(parent); });
        child.Create({kChild, {0, 0, 200, 200}, parent});
        // The steps from here on provoke the listed messages in turn. The range gives the child a
        // scroll bar at its right edge, which the second tap hits: the child covers columns 0 to
        // 200 and rows 100 to 300, and the tap is at (195, 295).
        SetScrollRange(child, SB_VERT, 0, 100, TRUE);
        SetFocus(child);
        SetTimer(child, 1, 10, nullptr);
        m_user.Tap(POINT{10, 110});
        m_user.Tap(POINT{195, 295});
        m_user.Wait(platform::Milliseconds{10});
        // Disabling a window that holds both the capture and the focus brings WM_CANCELMODE,
        // WM_KILLFOCUS and WM_ENABLE.
        SetCapture(child);
        EnableWindow(child, FALSE);
        DestroyWindow(child);

        // The parent is destroyed only by the handler, so a count of zero also proves that the
        // message came.
        EXPECT_EQ(platform::LiveWindowCount(), 0u) << message;
        EXPECT_FALSE(GetFocus() || GetCapture() || GetActiveWindow()) << message;
        EXPECT_EQ(platform::LiveGdiObjectCount(), 0u) << message;
    }
}

TEST_F(Windows, ChildrenAreListedInTheirOrderAndPlacedWithinTheClientArea)
{
    Probe parent({.style = WS_VISIBLE | WS_BORDER}), other({kPopup, {50, 300, 200, 400}});
    Probe first({kChild, {10, 10, 50, 50}, parent}), second({kChild, {40, 40, 90, 90}, parent});
    EXPECT_EQ(GetWindow(parent, GW_CHILD), first);
    EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
    EXPECT_EQ(GetWindow(second, GW_HWNDNEXT), nullptr);
    // The point lies in both children, and the one that comes first in the order wins.
    EXPECT_EQ(ChildWindowFromPoint(parent, {45, 45}), first);
    // The border is two pixels wide, so the child starts at 10 + 2 = 12 across and 100 + 10 + 2 =
    // 112 down.
    EXPECT_EQ(ScreenRectOf(first), (RECT{12, 112, 52, 152}));

    // A window cannot become the child of its own child. A successful change returns the former
    // parent.
    EXPECT_EQ(SetParent(parent, first), nullptr);
    EXPECT_EQ(SetParent(first, other), parent);
    // The child keeps its place (10, 10) relative to the new parent, which starts at (50, 300).
    EXPECT_EQ(ScreenRectOf(first), (RECT{60, 310, 100, 350}));
    EXPECT_FALSE(IsChild(parent, first));
}

TEST_F(Windows, DeferredPlacesTakeEffectOnlyAtTheEnd)
{
    Probe window(kPlain);
    window.TakeMessages();
    const HDWP batch =
        DeferWindowPos(BeginDeferWindowPos(1), window, nullptr, 1, 2, 30, 40, SWP_NOZORDER);
    // Nothing may arrive while the batch is being collected. At the end the window is at (1, 2)
    // with a size of 30 by 40, and the batch is used up, so it cannot be ended twice.
    EXPECT_THAT(window.TakeMessages(), IsEmpty());
    EXPECT_TRUE(EndDeferWindowPos(batch));
    EXPECT_THAT(window.TakeMessages(), ElementsAre(WM_MOVE, WM_SIZE));
    EXPECT_EQ(ScreenRectOf(window), (RECT{1, 2, 31, 42}));
    EXPECT_FALSE(EndDeferWindowPos(batch));
}

// Counts WM_USER messages and answers with the count; a non-zero wParam also destroys the window
// first. The count is raised after that, so the object has to outlive its window until the handler
// returns.
class Counter : public platform::BuiltInWindow {
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_USER)
            return BuiltInWindow::HandleMessage(message, wParam, lParam);
        if (wParam)
            DestroyWindow(Handle());
        return ++m_count;
    }

    int m_count = 0;
};

TEST_F(Windows, ABuiltInWindowKeepsItsObjectUnderASuperclassAndThroughItsOwnDestruction)
{
    platform::BuiltInWindow::RegisterClass<Counter>(u"Counter");
    WNDCLASSW superclass{};
    GetClassInfoW(nullptr, u"Counter", &superclass);
    // The copied description keeps the window procedure and changes just the name, so a window of
    // the new class must still get a Counter.
    superclass.lpszClassName = u"SuperCounter";
    RegisterClassW(&superclass);
    const HWND window =
        CreateWindowExW(0, u"SuperCounter", u"", 0, 0, 0, 9, 9, nullptr, nullptr, nullptr, {});
    // A weak pointer watches the object without keeping it alive.
    const std::weak_ptr object = platform::BuiltInWindow::From<Counter>(window);

    // The former value 0 shows that the object is not kept in the user data, so a program may
    // overwrite it without harm to the count.
    EXPECT_EQ(SetWindowLongW(window, GWL_USERDATA, 7), 0);
    EXPECT_EQ(SendMessageW(window, WM_USER, FALSE, 0), 1);
    // The answer 2 comes from the object after its window was destroyed inside the same call.
    EXPECT_EQ(SendMessageW(window, WM_USER, TRUE, 0), 2);
    EXPECT_TRUE(object.expired());
}

TEST_F(Windows, TheClipboardTakesTextOnlyWhileItIsOpen)
{
    // Room for one letter and the terminator, which is already zero.
    auto* const text = static_cast<WCHAR*>(LocalAlloc(LMEM_ZEROINIT, 2 * sizeof(WCHAR)));
    text[0] = u'Q';
    // After a refusal the memory still belongs to the caller, so it can be offered again. Once
    // accepted it belongs to the clipboard, which is why nothing frees it here.
    EXPECT_FALSE(SetClipboardData(CF_UNICODETEXT, text));
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(OpenClipboard(nullptr));
    EXPECT_TRUE(SetClipboardData(CF_UNICODETEXT, text));
    EXPECT_TRUE(CloseClipboard());
    EXPECT_EQ(m_device.Host().ClipboardText(), u"Q");
}

} // namespace
