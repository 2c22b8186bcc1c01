/*
 * Derives the screen's bounds and work area from the desktop window's rectangle, turns the screen
 * between two orientations, and passes drawn pixels to the host. What is drawn gathers as damage
 * in Screen until Present hands it over; PresentBlit does that at once unless a paint is open. The
 * API functions at the end answer from the same Display, so the screen size they report follows a
 * rotation.
 */
#include "platform/windows/display.h"

#include "platform/gdi/rect.h"
#include "platform/gdi/screen.h"
#include "platform/gdi/theme.h"
#include "platform/kernel/environment.h"
#include "platform/windows/caret.h"
#include "platform/windows/menu_bar_dock.h"
#include "platform/windows/painting.h"
#include "platform/windows/shell_hooks.h"
#include "platform/windows/stylus.h"
#include "platform/windows/window_tree.h"

namespace platform {

RECT Display::Bounds() const
{
    return WindowTree::Current().Desktop().rect;
}

RECT Display::WorkArea() const
{
    RECT area = Bounds();
    area.top += theme::BarHeight();
    return area;
}

void Display::Rotate()
{
    Stylus::Current().Cancel();
    Caret::Current().Lift();

    // Read before the desktop's rectangle changes, since WorkArea is computed from it and the
    // shell hooks are given the old value.
    const RECT formerWorkArea = WorkArea();
    // Width and height trade places: 240 by 320 becomes 320 by 240.
    const SIZE turned{Height(Bounds()), Width(Bounds())};
    m_orientation = m_orientation == DMDO_0 ? DMDO_90 : DMDO_0;
    Screen::Current().Resize(turned);
    WindowTree::Current().Desktop().rect = RectAt({}, turned);
    Expose(Bounds());

    // The bars are placed by Bounds, so the desktop must have its new rectangle by now.
    ArrangeMenuBars();
    ShellHooks::Current().OnScreenRotated(formerWorkArea);
}

void Display::Present()
{
    Screen& screen = Screen::Current();
    if (const RECT damage = screen.TakeDamage(); !IsEmpty(damage))
        CurrentHost().Present(screen.Pixels(), damage);
}

void Display::PresentBlit()
{
    // While a paint is open the damage stays with Screen for a later Present.
    if (m_openPaints == 0)
        Present();
}

} // namespace platform

using namespace platform;

int GetSystemMetrics(int index)
{
    constexpr int kCaptionHeight = 22;
    constexpr int kSmallIconSize = 16;

    switch (index) {
    case SM_CXSCREEN:
        return Width(Display::Current().Bounds());
    case SM_CYSCREEN:
        return Height(Display::Current().Bounds());
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
        return theme::ScrollBarWidth();
    case SM_CYCAPTION:
        return Scaled(kCaptionHeight);
    case SM_CXBORDER:
        return theme::LineWidth();
    case SM_CXSMICON:
        return Scaled(kSmallIconSize);
    default:
        return 0;
    }
}

BOOL SystemParametersInfoW(UINT action, UINT, void* result, UINT)
{
    if (action != SPI_GETWORKAREA || !result)
        return FALSE;
    *static_cast<RECT*>(result) = Display::Current().WorkArea();
    return TRUE;
}

LONG ChangeDisplaySettingsEx(const WCHAR*, DEVMODEW* mode, HWND, DWORD flags, void*)
{
    // The orientation must be the one field named; combined with another, it is refused.
    if (!mode || mode->dmFields != DM_DISPLAYORIENTATION)
        return DISP_CHANGE_BADMODE;

    Display& display = Display::Current();
    // A test leaves the screen alone and writes the current orientation into the caller's
    // structure.
    if (flags & CDS_TEST)
        mode->dmDisplayOrientation = display.Orientation();
    else if (mode->dmDisplayOrientation != DMDO_0 && mode->dmDisplayOrientation != DMDO_90)
        return DISP_CHANGE_BADMODE;
    else if (mode->dmDisplayOrientation != display.Orientation())
        display.Rotate();
    return DISP_CHANGE_SUCCESSFUL;
}
