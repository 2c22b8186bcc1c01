#include "window/separator.h"

#include "platform/dialogs.h"
#include "platform/gdi_guards.h"
#include "window/geometry.h"
#include "window/helpers.h"
#include "window/scaling.h"
#include "window/window_context.h"

#include <optional>
#include <utility>

HBRUSH g_hbrSeparator = nullptr;

namespace {

constexpr const WCHAR* kSeparatorClass = u"NWSEPARATOR";

// In pixels on every screen.
constexpr int kThinGap = 6;
constexpr int kThickGap = 5;
constexpr int kThickHeight = 2;
constexpr int kThickRight = 241;

std::optional<int> ControlTop(HWND dialog, int controlId)
{
    const HWND control = GetDlgItem(dialog, controlId);
    return control ? std::optional(WindowRectIn(control, dialog).top) : std::nullopt;
}

void PaintSeparatorControl(HWND hWnd)
{
    const PaintContext paint(hWnd);
    const CeRect client = ClientRectOf(hWnd);
    FillRect(paint.Get(), &client, GetSysColorBrush(COLOR_WINDOW | SYS_COLOR_INDEX_FLAG));
    const ScopedPen pen(paint.Get(), SCALEX(2),
                        GetSysColor(COLOR_HIGHLIGHT | SYS_COLOR_INDEX_FLAG));
    Rectangle(paint.Get(), 0, 0, client.right, SCALEX(1));
}

} // namespace

void DrawSeparator(HWND dialog, HDC hdc, int controlId)
{
    if (const auto top = ControlTop(dialog, controlId)) {
        const int y = *top - kThinGap;
        const ScopedPen pen(hdc, 1, GetSysColor(COLOR_SCROLLBAR | SYS_COLOR_INDEX_FLAG));
        Rectangle(hdc, -1, y, WindowRectOf(dialog).Width(), y + 1);
    }
}

void DrawThickSeparator(HWND dialog, HDC hdc, int controlId)
{
    if (const auto top = ControlTop(dialog, controlId)) {
        const int y = *top - kThickGap;
        const ScopedSelection brush(hdc, GetStockObject(DKGRAY_BRUSH));
        Rectangle(hdc, -1, y, kThickRight, y + kThickHeight);
    }
}

void InitSeparator(BOOL init)
{
    if (!init) {
        UnregisterClassW(kSeparatorClass, GetAppInstance());
        DeleteObject(std::exchange(g_hbrSeparator, nullptr));
        return;
    }

    if (!g_hbrSeparator)
        g_hbrSeparator = CreateSolidBrush(GetSysColor(COLOR_WINDOW | SYS_COLOR_INDEX_FLAG));
    const WNDCLASSW description{.style = CS_HREDRAW,
                                .lpfnWndProc = SeparatorProc,
                                .hInstance = GetAppInstance(),
                                .hbrBackground = g_hbrSeparator,
                                .lpszClassName = kSeparatorClass};
    RegisterClassW(&description);
}

LRESULT SeparatorProc(HWND hWnd, UINT uMsg, WPARAM, LPARAM)
{
    if (uMsg == WM_PAINT)
        PaintSeparatorControl(hWnd);
    return 0;
}
