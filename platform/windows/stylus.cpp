/*
 * Turns each press, move and lift into at most one mouse message, or into a step of a scroll
 * gesture, which then swallows the rest of the stroke. A press activates the window beneath and
 * settles which of the two it is; moves and lifts are reported only after a delivered press or
 * during a capture. A capture sends the messages to its holder wherever the point lies. A held
 * scroll bar repeats only if RepeatIfDue is called once the time from NextRepeat has come.
 */
#include "platform/windows/stylus.h"

#include "platform/gdi/rect.h"
#include "platform/kernel/environment.h"
#include "platform/windows/activation.h"
#include "platform/windows/window_class.h"
#include "platform/windows/window_tree.h"

#include <cstdlib>
#include <utility>

namespace platform {
namespace {

constexpr Milliseconds kDoubleTapTime{400};
constexpr int kSpotRadius = 4;

// A menu bar takes input only while its owner is the active window and enabled.
bool IsIdleMenuBar(const Window& window)
{
    return window.isMenuBar &&
           (window.owner != GetActiveWindow() || !IsWindowEnabled(window.owner));
}

bool HangsFrom(const Window& popup, Window& control)
{
    return popup.HasExStyle(WS_EX_NOACTIVATE) && popup.owner == control.TopLevel().handle;
}

} // namespace

std::optional<MSG> Stylus::Press(POINT point)
{
    FinishScrolling();
    m_position = point;
    m_isDown = true;
    m_pressWasDelivered = false;

    if (const WindowPtr window = UsableWindowAt(point)) {
        if (!m_capture && !window->HasExStyle(WS_EX_NOACTIVATE))
            Activation::Current().Activate(*window);
        if (const auto gesture = ScrollGesture::At(window, point)) {
            // Stored before the first step, so that PressedPart and Cancel already find the
            // gesture while Step runs.
            m_scrolling = gesture;
            gesture->Step();
            return std::nullopt;
        }
    }

    // Looked up afresh, as the activation may have changed the capture or the windows. Without a
    // capture, a point on the frame has no recipient.
    const WindowPtr recipient = Recipient();
    if (!recipient)
        return std::nullopt;
    m_pressWasDelivered = true;
    return MessageFor(recipient,
                      CompletesDoubleTap(*recipient) ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN);
}

std::optional<MSG> Stylus::Move(POINT point)
{
    m_position = point;
    // The local copy keeps the gesture alive if m_scrolling is reset while MoveTo runs.
    if (const auto gesture = m_scrolling) {
        gesture->MoveTo(point);
        return std::nullopt;
    }
    return m_pressWasDelivered || m_capture ? MessageFor(Recipient(), WM_MOUSEMOVE) : std::nullopt;
}

std::optional<MSG> Stylus::Lift(POINT point)
{
    m_position = point;
    m_isDown = false;
    if (m_scrolling) {
        FinishScrolling();
        return std::nullopt;
    }
    // The exchange comes first so that the flag is cleared even when a capture alone would let the
    // message through.
    return std::exchange(m_pressWasDelivered, false) || m_capture
               ? MessageFor(Recipient(), WM_LBUTTONUP)
               : std::nullopt;
}

void Stylus::TurnWheel(POINT point, int notches) const
{
    if (const WindowPtr window = UsableWindowAt(point))
        ScrollByWheel(*window, notches);
}

void Stylus::SetCapture(HWND window)
{
    // The new holder is in place before the old one is told, so a handler that asks for the
    // capture sees the new state. Setting the same holder again sends nothing.
    if (const HWND previous = std::exchange(m_capture, window); previous != window)
        SendMessageW(previous, WM_CAPTURECHANGED, 0, ToParam(window));
}

void Stylus::Cancel()
{
    FinishScrolling();
    m_pressWasDelivered = false;
    const HWND holder = m_capture;
    if (!holder)
        return;
    SendMessageW(holder, WM_CANCELMODE, 0, 0);
    // The holder may have released or passed on the capture while handling WM_CANCELMODE; a new
    // holder must keep it.
    if (m_capture == holder)
        SetCapture(nullptr);
}

void Stylus::Withdraw(const Window& window)
{
    if (m_scrolling && m_scrolling->IsWithin(window))
        FinishScrolling();
    if (const WindowPtr holder = WindowOf(m_capture); holder && window.Encloses(*holder))
        Cancel();
}

std::optional<ScrollBar::Part> Stylus::PressedPart(const Window& window, int bar) const
{
    return m_scrolling ? m_scrolling->PressedPart(window, bar) : std::nullopt;
}

std::optional<Milliseconds> Stylus::NextRepeat() const
{
    return m_scrolling ? m_scrolling->NextStep() : std::nullopt;
}

void Stylus::RepeatIfDue()
{
    if (const auto due = NextRepeat(); due && *due <= CurrentHost().Uptime())
        std::shared_ptr(m_scrolling)->Step();
}

// During a capture that is only the capturing window, its descendants and a list dropped from it.
WindowPtr Stylus::UsableWindowAt(POINT point) const
{
    const WindowPtr window = WindowTree::Current().WindowAt(point);
    if (!window || !window->AcceptsInput() || IsIdleMenuBar(window->TopLevel()))
        return nullptr;
    const WindowPtr holder = WindowOf(m_capture);
    return !holder || holder->Encloses(*window) || HangsFrom(*window, *holder) ? window : nullptr;
}

WindowPtr Stylus::Recipient() const
{
    // If the capturing window can't be found, the answer is null, not the window under the point.
    if (m_capture)
        return WindowOf(m_capture);
    const WindowPtr window = UsableWindowAt(m_position);
    return window && Contains(window->ClientScreenRect(), m_position) ? window : nullptr;
}

bool Stylus::CompletesDoubleTap(const Window& window)
{
    const Tap tap{window.handle, m_position, CurrentHost().Uptime()};
    const bool completes =
        window.windowClass->description.style & CS_DBLCLKS && tap.window == m_lastTap.window &&
        IsSameSpot(tap.point, m_lastTap.point) && tap.time - m_lastTap.time <= kDoubleTapTime;
    // A completed pair is forgotten, so a third quick tap starts anew: taps on one spot at 0, 300
    // and 600 ms give down, double click, down.
    m_lastTap = completes ? Tap{} : tap;
    return completes;
}

std::optional<MSG> Stylus::MessageFor(const WindowPtr& window, UINT message) const
{
    if (!window)
        return std::nullopt;
    const POINT origin = window->ClientOrigin();
    const WPARAM keys = m_isDown ? MK_LBUTTON : 0;
    // Each coordinate keeps its low 16 bits, so during a capture a point 5 pixels left of the
    // client area travels as 0xFFFB.
    return MSG{window->handle, message, keys,
               MAKELPARAM(m_position.x - origin.x, m_position.y - origin.y), m_position};
}

void Stylus::FinishScrolling()
{
    // Cleared before Finish runs, so that a call back into this class finds no gesture to finish
    // twice.
    if (const auto gesture = std::exchange(m_scrolling, nullptr))
        gesture->Finish();
}

bool IsSameSpot(POINT a, POINT b)
{
    // The larger of the two distances counts, so the spot is a square: before scaling, 4 across
    // and 4 down still match, 5 across does not.
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)) <= Scaled(kSpotRadius);
}

} // namespace platform

using namespace platform;

HWND GetCapture()
{
    return Stylus::Current().Capture();
}

HWND SetCapture(HWND handle)
{
    const WindowPtr window = WindowOf(handle);
    // A null answer means either this refusal or that nobody held the capture before.
    if (!window || window->IsDying())
        return nullptr;
    const HWND previous = GetCapture();
    Stylus::Current().SetCapture(handle);
    return previous;
}

BOOL ReleaseCapture()
{
    Stylus::Current().SetCapture(nullptr);
    return TRUE;
}

DWORD GetMessagePos()
{
    const POINT position = Stylus::Current().Position();
    return MAKELONG(position.x, position.y);
}
