/*
 * Keeps the active top-level window and the focus window in step and sends the messages that
 * announce their changes. Activate and Withdraw choose a target and leave the change to SwitchTo,
 * which stores it, raises the window, tells the windows concerned and then restores the focus.
 * Focus changes end in MoveFocus. Handlers run in the middle of these steps and may change the
 * same state, so the state is stored before messages are sent and compared again afterwards.
 */
#include "platform/windows/activation.h"

#include "platform/kernel/instance_lock.h"
#include "platform/windows/menu_bar_dock.h"
#include "platform/windows/shell_hooks.h"
#include "platform/windows/stacking.h"
#include "platform/windows/window_tree.h"

#include <functional>
#include <utility>

namespace platform {
namespace {

template <class Predicate>
WindowPtr UppermostShown(Predicate matches)
{
    for (const WindowPtr& window : TopLevelWindows()) {
        if (window->IsShown() && window->CanBeActive() && std::invoke(matches, *window))
            return window;
    }
    return nullptr;
}

// Prefers a window that accepts input and falls back on a disabled one. Windows owned by the given
// window are passed over along with it.
WindowPtr SuccessorOf(const Window& window)
{
    const auto remains = [&](const Window& other) {
        return &other != &window && !IsOwnedBy(other, window);
    };
    const WindowPtr enabled =
        UppermostShown([&](const Window& other) { return remains(other) && other.AcceptsInput(); });
    return enabled ? enabled : UppermostShown(remains);
}

void RaiseWithOwners(Window& window)
{
    // Owners are raised first, so that each owned window ends up above its owner: if A owns B and
    // B owns C, the order of raising is A, B, C and C is on top.
    if (const WindowPtr owner = WindowOf(window.owner))
        RaiseWithOwners(*owner);
    Restack(window, HWND_TOP);
}

HWND NearestUsableAncestor(const Window& window)
{
    // The search starts at the parent, so the window itself is never the answer; null means that
    // no ancestor accepts input.
    const Window* ancestor = window.parent;
    while (ancestor && !ancestor->AcceptsInput())
        ancestor = ancestor->parent;
    return ancestor ? ancestor->handle : nullptr;
}

} // namespace

void Activation::Activate(Window& window)
{
    WindowPtr target = window.TopLevel().shared_from_this();
    if (!target->CanBeActive())
        return;
    // If no shown window accepts input, the disabled target is activated after all.
    if (!target->AcceptsInput()) {
        if (const WindowPtr dialog = UppermostShown(&Window::AcceptsInput))
            target = dialog;
    }
    SwitchTo(target);
}

bool Activation::GiveFocus(Window& window)
{
    if (!window.AcceptsInput())
        return false;
    if (Window& topLevel = window.TopLevel(); topLevel.handle != m_active) {
        // Stored before the activation, because RestoreFocus reads it there and can then go
        // straight to this window instead of focusing another one first.
        topLevel.lastFocus = window.handle;
        Activate(topLevel);
    }
    // Handlers that ran during the activation may have disabled the window, so it is asked again.
    if (!window.AcceptsInput())
        return false;
    MoveFocus(window.handle);
    return true;
}

void Activation::MoveFocus(HWND handle)
{
    // The new focus is in place before any message goes out, so handlers that call GetFocus
    // already see it.
    const HWND previous = std::exchange(m_focus, handle);
    if (previous == handle)
        return;
    if (const WindowPtr window = WindowOf(previous))
        window->frameIsInvalid = true;
    if (const WindowPtr window = WindowOf(handle)) {
        window->frameIsInvalid = true;
        window->TopLevel().lastFocus = handle;
    }

    SendMessageW(previous, WM_KILLFOCUS, ToParam(handle), 0);
    // The handler of WM_KILLFOCUS may have moved the focus on; that nested call has then told the
    // new window, and this one must not be told that it has the focus.
    if (m_focus == handle)
        SendMessageW(handle, WM_SETFOCUS, ToParam(previous), 0);
}

void Activation::Withdraw(Window& window)
{
    if (window.handle == m_active)
        SwitchTo(SuccessorOf(window));

    // Read only after SwitchTo, which may already have moved the focus out of the window. With no
    // successor SwitchTo leaves the focus alone, and it is taken away here.
    const WindowPtr focus = WindowOf(m_focus);
    if (!focus || !window.Encloses(*focus))
        return;
    MoveFocus(NearestUsableAncestor(window));
    // No ancestor could take the focus, so the active window, if there is one, decides where it
    // goes.
    if (const WindowPtr active = WindowOf(m_active); active && !m_focus)
        RestoreFocus(*active);
}

void Activation::SetHostFocus(bool focused)
{
    m_hostHasFocus = focused;
    TellWindows(nullptr);
}

void Activation::SwitchTo(const WindowPtr& window)
{
    const HWND handle = window ? window->handle : nullptr;
    const HWND previous = std::exchange(m_active, handle);
    if (window)
        RaiseWithOwners(*window);
    // Raising and arranging also happen when the window is already active; only the steps below
    // need a real change.
    ArrangeMenuBars();
    if (previous == handle)
        return;

    ShellHooks::Current().OnTitleChanged();
    TellWindows(previous);
    // A handler may have activated another window meanwhile, and the focus must not be pulled back
    // from that one.
    if (window && m_active == handle)
        RestoreFocus(*window);
}

// A handler may activate yet another window, so each step looks at the state anew.
void Activation::TellWindows(HWND previous)
{
    const auto due = [this] { return m_hostHasFocus ? m_active : nullptr; };
    if (m_toldActive != due())
        SendMessageW(std::exchange(m_toldActive, nullptr), WM_ACTIVATE, WA_INACTIVE,
                     ToParam(due()));
    // If the handler of WA_INACTIVE switched from B to C, the nested call has already told C. Both
    // sides are then equal here, and C is not told twice.
    if (m_toldActive != due()) {
        m_toldActive = due();
        SendMessageW(m_toldActive, WM_ACTIVATE, WA_ACTIVE, ToParam(previous));
    }
}

void Activation::RestoreFocus(const Window& window)
{
    // The remembered window may be gone, moved elsewhere or disabled; the top-level window then
    // takes the focus itself.
    const WindowPtr last = WindowOf(window.lastFocus);
    MoveFocus(last && window.Encloses(*last) && last->AcceptsInput() ? last->handle
                                                                     : window.handle);
}

} // namespace platform

using namespace platform;

HWND GetActiveWindow()
{
    return Activation::Current().Active();
}

HWND SetActiveWindow(HWND handle)
{
    const WindowPtr window = WindowOf(handle);
    if (!window)
        return nullptr;
    // Read before the change. It is returned even if Activate refuses the window or picks a dialog
    // instead.
    const HWND previous = GetActiveWindow();
    Activation::Current().Activate(*window);
    return previous;
}

// Owned windows always come forward with their owner, so the flag that asks for it is dropped.
BOOL SetForegroundWindow(HWND handle)
{
    constexpr UINT_PTR kWithOwnedWindows = 1;
    // The flag is the lowest bit of the handle, so 0x25 becomes 0x24.
    handle = FromParam<HWND>(ToParam(handle) & ~kWithOwnedWindows);
    if (handle == WindowTree::Current().ForeignWindow())
        return InstanceLock::Current().RaiseHolder();
    SetActiveWindow(handle);
    return IsWindow(handle);
}

HWND GetFocus()
{
    return Activation::Current().Focus();
}

HWND SetFocus(HWND handle)
{
    const HWND previous = GetFocus();
    if (!handle) {
        Activation::Current().MoveFocus(nullptr);
        return previous;
    }
    const WindowPtr window = WindowOf(handle);
    // Null means failure, but also success when no window had the focus before.
    return window && Activation::Current().GiveFocus(*window) ? previous : nullptr;
}
