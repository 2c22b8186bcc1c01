/*
 * Takes a window from its creation request to its removal. MakeWindow checks the request, fills in
 * a record, inserts it into the tree and lets Introduce send the first messages; Destroy takes
 * down owned windows and children along with the window, and Forget then detaches it from the
 * services. The stage in the record ties the two together: handlers may destroy a window at any
 * message, so creation checks for Dying before it goes on.
 */
#include "platform/windows/lifetime.h"

#include "platform/gdi/rect.h"
#include "platform/kernel.h"
#include "platform/windows/activation.h"
#include "platform/windows/caret.h"
#include "platform/windows/display.h"
#include "platform/windows/menu_bar_dock.h"
#include "platform/windows/placement.h"
#include "platform/windows/shell_hooks.h"
#include "platform/windows/stacking.h"
#include "platform/windows/stylus.h"
#include "platform/windows/timers.h"
#include "platform/windows/window_class.h"
#include "platform/windows/window_tree.h"

#include <utility>

namespace platform {
namespace {

constexpr LRESULT kCreationRefused = -1;

void ResolveDefaultPlace(CREATESTRUCTW& request)
{
    const RECT fallback = request.style & WS_CHILD ? RECT{} : Display::Current().WorkArea();
    // CW_USEDEFAULT in x replaces y as well, and in cx also cy, whatever those hold.
    if (request.x == CW_USEDEFAULT) {
        request.x = fallback.left;
        request.y = fallback.top;
    }
    if (request.cx == CW_USEDEFAULT) {
        request.cx = Width(fallback);
        request.cy = Height(fallback);
    }
}

WindowPtr MakeRecord(const CREATESTRUCTW& request, std::shared_ptr<const WindowClass> windowClass)
{
    const WindowPtr window = std::make_shared<Window>();
    const WNDCLASSW& description = windowClass->description;
    window->procedure = description.lpfnWndProc;
    // Rounds the bytes up to whole elements: with 8-byte elements, 12 bytes give (12 + 7) / 8 = 2.
    window->extraLongs.resize((description.cbWndExtra + sizeof(LONG_PTR) - 1) / sizeof(LONG_PTR));
    window->windowClass = std::move(windowClass);
    // Visibility is held back here; Introduce reads it from the request and shows the window at
    // the end.
    window->style = request.style & ~WS_VISIBLE;
    window->exStyle = request.dwExStyle;
    window->id = ToParam(request.hMenu);
    window->text = request.lpszName ? request.lpszName : u"";
    return window;
}

void Insert(const WindowPtr& window, const WindowPtr& relative)
{
    WindowTree& tree = WindowTree::Current();
    if (window->HasStyle(WS_CHILD)) {
        tree.Add(window, *relative);
        return;
    }
    if (relative) {
        // A child given as owner stands for its top-level window, so owners are top-level. The new
        // window also takes over a topmost style, to keep from falling behind its owner.
        window->owner = relative->TopLevel().handle;
        window->exStyle |= relative->TopLevel().exStyle & WS_EX_TOPMOST;
    }
    tree.Add(window, tree.Desktop());
    Restack(*window, HWND_TOP);
    if (tree.MainWindow() == window)
        ShellHooks::Current().OnMainWindowCreated(window->handle);
}

// The window is hidden throughout WM_CREATE, and hears of its size only afterwards.
void Introduce(Window& window, CREATESTRUCTW& request)
{
    MoveWindow(window.handle, request.x, request.y, request.cx, request.cy, FALSE);
    // The handler may refuse by returning -1 or destroy the window itself; the check of the stage
    // below covers both.
    if (SendMessageW(window.handle, WM_CREATE, 0, ToParam(&request)) == kCreationRefused)
        DestroyWindow(window.handle);
    if (window.IsDying())
        return;

    // Set before the size and move messages, so their handlers find the window past its creation.
    window.stage = Window::Stage::Alive;
    SendSize(window);
    SendMove(window);
    if (request.style & WS_VISIBLE)
        ShowWindow(window.handle, SW_SHOW);
}

void Forget(Window& window)
{
    // The services let go of the window while its handle and record are still there, and it leaves
    // the tree after that.
    Stylus::Current().Withdraw(window);
    Caret::Current().Withdraw(window);
    Timers::Current().RemoveAll(window.handle);
    ShellHooks::Current().OnWindowDestroyed(window.handle);
    WindowTree::Current().Remove(window);
    window.object.reset();
    // Another bar may now have to come into sight, and the search for it must no longer find this
    // one.
    if (window.isMenuBar)
        ArrangeMenuBars();
}

void Destroy(Window& window)
{
    // Marks the window and detects a second call in one step. A handler that destroys the window
    // again during its own destruction returns here, so WM_DESTROY is sent once.
    if (std::exchange(window.stage, Window::Stage::Dying) == Window::Stage::Dying)
        return;

    SetVisible(window, false);
    Activation::Current().Withdraw(window);
    // Owned windows go first, before their owner hears WM_DESTROY; children go after it, so the
    // handler can still reach them.
    for (const WindowPtr& other : TopLevelWindows()) {
        if (other->owner == window.handle)
            Destroy(*other);
    }
    SendMessageW(window.handle, WM_DESTROY, 0, 0);
    // Works on a copy, since destroying a child changes the list. The parent is checked again
    // because a handler may have moved a child elsewhere in the meantime.
    for (const WindowPtr& child : std::vector(window.children)) {
        if (child->parent == &window)
            Destroy(*child);
    }
    Forget(window);
}

} // namespace

HWND MakeWindow(CREATESTRUCTW request, std::shared_ptr<BuiltInWindow> object)
{
    auto windowClass = WindowClasses::Current().Find(request.lpszClass);
    const WindowPtr relative = WindowOf(request.hwndParent);
    // A child needs a parent, while a top-level window may go without an owner; but a handle that
    // is given must belong to a window that is not being destroyed.
    const bool needsRelative = request.hwndParent || request.style & WS_CHILD;
    if (!windowClass || (needsRelative && (!relative || relative->IsDying()))) {
        SetLastError(windowClass ? ERROR_INVALID_WINDOW_HANDLE : ERROR_INVALID_PARAMETER);
        return nullptr;
    }

    ResolveDefaultPlace(request);
    const WindowPtr window = MakeRecord(request, std::move(windowClass));
    window->object = std::move(object);
    Insert(window, relative);
    Introduce(*window, request);
    // This pointer keeps the record alive through the handlers, so the stage can still be read if
    // one of them destroyed the window.
    return window->IsDying() ? nullptr : window->handle;
}

} // namespace platform

using namespace platform;

HWND CreateWindowExW(DWORD exStyle, const WCHAR* className, const WCHAR* text, DWORD style, int x,
                     int y, int width, int height, HWND parentOrOwner, HMENU id, HINSTANCE instance,
                     void* parameter)
{
    // The members of CREATESTRUCTW run nearly opposite to the parameters, with height before width
    // and y before x.
    return MakeWindow({parameter, instance, id, parentOrOwner, height, width, y, x, style, text,
                       className, exStyle},
                      nullptr);
}

BOOL DestroyWindow(HWND handle)
{
    // Holds the record until Destroy returns, although the tree gives it up on the way.
    const WindowPtr window = WindowOf(handle);
    if (window)
        Destroy(*window);
    return window != nullptr;
}
