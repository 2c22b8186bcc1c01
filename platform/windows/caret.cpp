/*
 * Draws the caret by inverting pixels, so that inverting the same place again restores the screen.
 * m_imprint records what is on the screen now, and Lift undoes exactly that. Invert uses the
 * current bitmap and size, so the caret must be lifted before these change. Whether it should be
 * seen follows from the time since m_blinkingSince: Blink brings the screen in line with it, and
 * NextBlink tells when it changes next.
 */
#include "platform/windows/caret.h"

#include "platform/gdi/rect.h"
#include "platform/gdi_guards.h"
#include "platform/kernel/environment.h"
#include "platform/windows/activation.h"
#include "platform/windows/painting.h"
#include "platform/windows/window_tree.h"

#include <utility>

namespace platform {
namespace {

constexpr Milliseconds kBlinkTime{530};
// Not a real bitmap but a marker that asks for the dotted caret, so it must not be used as a
// handle.
const HBITMAP kGrey = FromParam<HBITMAP>(1);

bool IsPicture(HBITMAP bitmap)
{
    return bitmap && bitmap != kGrey;
}

void InvertEveryOtherPixel(HDC dc, SIZE size)
{
    constexpr std::array<WORD, 2> kRows{0x5555, 0xAAAA};
    const OwnedBitmap pattern(CreateBitmap(kRows.size(), kRows.size(), 1, 1, kRows.data()));
    const OwnedBrush brush(CreatePatternBrush(pattern.get()));
    // Declared last and so destroyed first, while the brush and its pattern still exist.
    const ScopedSelection selection(dc, brush.get());
    PatBlt(dc, 0, 0, size.cx, size.cy, PATINVERT);
}

} // namespace

void Caret::Create(HWND window, HBITMAP bitmap, SIZE size)
{
    // Comes first because lifting the old caret still needs its bitmap and size.
    Destroy();
    const auto orLineWidth = [](LONG length) {
        return length > 0 ? length : GetSystemMetrics(SM_CXBORDER);
    };
    m_window = window;
    m_bitmap = bitmap;
    m_size =
        IsPicture(bitmap) ? BitmapSize(bitmap) : SIZE{orLineWidth(size.cx), orLineWidth(size.cy)};
    m_position = {};
    // A new caret stays hidden until the first Show.
    m_timesHidden = 1;
}

bool Caret::Destroy()
{
    Lift();
    return std::exchange(m_window, nullptr) != nullptr;
}

void Caret::Withdraw(const Window& window)
{
    if (window.handle == m_window)
        Destroy();
}

bool Caret::MoveTo(POINT position)
{
    Lift();
    m_position = position;
    // Restarting the count makes the caret visible right after a move instead of possibly in its
    // dark phase.
    m_blinkingSince = CurrentHost().Uptime();
    return m_window != nullptr;
}

bool Caret::Show(HWND window)
{
    if (!BelongsTo(window))
        return false;
    // Hides add up but surplus Shows do not: after Create and two Hides the count is 3 and takes
    // three Shows, while a fourth leaves it at 0.
    m_timesHidden = std::max(m_timesHidden - 1, 0);
    m_blinkingSince = CurrentHost().Uptime();
    return true;
}

bool Caret::Hide(HWND window)
{
    if (!BelongsTo(window))
        return false;
    Lift();
    ++m_timesHidden;
    return true;
}

void Caret::Lift()
{
    // The imprint is emptied as it is taken, so a second Lift does not invert the pixels back
    // again.
    if (const auto imprint = std::exchange(m_imprint, std::nullopt))
        Invert(*imprint);
}

void Caret::Blink()
{
    // Even counts show the caret and odd ones lift it: up to 529 ms it is on, from 530 to 1059 ms
    // off.
    if (!IsBlinking() || BlinksSoFar() % 2 != 0) {
        Lift();
    } else if (!m_imprint) {
        const WindowPtr window = WindowOf(m_window);
        // The place is kept in screen coordinates, so Lift finds it even if the window has moved
        // since.
        Imprint imprint{Moved(RectAt(m_position, m_size), window->ClientOrigin()),
                        window->VisibleClient()};
        Invert(imprint);
        m_imprint = std::move(imprint);
    }
}

std::optional<Milliseconds> Caret::NextBlink() const
{
    if (!IsBlinking())
        return std::nullopt;
    // At 1200 ms two blinks have passed, so the next one is due 1590 ms after the start.
    return m_blinkingSince + (BlinksSoFar() + 1) * kBlinkTime;
}

bool Caret::IsBlinking() const
{
    return m_timesHidden == 0 && IsWindowVisible(m_window) && Activation::Current().HostHasFocus();
}

std::int64_t Caret::BlinksSoFar() const
{
    return (CurrentHost().Uptime() - m_blinkingSince) / kBlinkTime;
}

void Caret::Invert(const Imprint& imprint) const
{
    // The context starts at the corner of the imprint, hence the drawing at 0, 0 below.
    const ScreenContext context(TopLeft(imprint.rect), imprint.visible);
    const HDC dc = context.Get();
    if (IsPicture(m_bitmap)) {
        BitBlt(dc, 0, 0, m_size.cx, m_size.cy, MemoryContext(dc, m_bitmap).Get(), 0, 0, SRCINVERT);
    } else if (m_bitmap == kGrey) {
        InvertEveryOtherPixel(dc, m_size);
    } else {
        const RECT block = RectAt({}, m_size);
        InvertRect(dc, &block);
    }
}

} // namespace platform

using platform::Caret;

BOOL CreateCaret(HWND window, HBITMAP bitmap, int width, int height)
{
    // A refused call leaves the present caret as it is.
    if (!IsWindow(window))
        return FALSE;
    Caret::Current().Create(window, bitmap, {width, height});
    return TRUE;
}

BOOL DestroyCaret()
{
    return Caret::Current().Destroy();
}

BOOL SetCaretPos(int x, int y)
{
    return Caret::Current().MoveTo({x, y});
}

BOOL ShowCaret(HWND window)
{
    return Caret::Current().Show(window);
}

BOOL HideCaret(HWND window)
{
    return Caret::Current().Hide(window);
}
