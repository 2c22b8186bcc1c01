/*
 * Creates fonts and paints lines, fills and arrows into a device context. Fonts go through one
 * helper and then belong to the caller. The gradients all end in GradientFillRectEx, which lays
 * solid bands side by side. Temporary pens and brushes are declared before the guard that restores
 * the context, so that they are deselected before they are deleted.
 */
#include "window/drawing.h"

#include "platform/common_controls.h"
#include "platform/gdi_guards.h"
#include "platform/runtime.h"
#include "window/base_wnd.h"
#include "window/geometry.h"
#include "window/scaling.h"
#include "window/window_context.h"

#include <algorithm>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);

HFONT CreateFontWithFace(LOGFONTW description, const WCHAR* face)
{
    description.lfCharSet = OEM_CHARSET;
    // At most 31 characters are copied; the callers' initialisers zero the rest of the record, so
    // the name stays terminated. Without a face the name stays empty and the font mapper goes by
    // the other fields.
    if (face)
        wcsncpy(description.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirectW(&description);
}

// The colour that lies `distance` before the end of a gradient of the given span.
COLORREF GradientColor(COLORREF from, COLORREF to, int distance, int span)
{
    // Distance 0 gives `to` and the full span gives `from`: from 200 to 100, 25 of 100 gives 125.
    // The span must not be 0.
    const auto channel = [&](int start, int end) { return end + (start - end) * distance / span; };
    return RGB(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
               channel(GetBValue(from), GetBValue(to)));
}

// An arrow is a stack of bands, each two pixels longer than the one before.
struct ArrowShape {
    RECT firstBand; // relative to the tip
    POINT step;
};

// Indexed by direction, so the rows must keep the order of EDir from Up on.
constexpr ArrowShape kArrowShapes[] = {
    {{-1, -2, 0, -1}, {0, 1}}, // up
    {{-1, 1, 0, 2}, {0, -1}},  // down
    {{-2, -1, -1, 0}, {1, 0}}, // left
    {{1, -1, 2, 0}, {-1, 0}},  // right
};

} // namespace

HFONT GetFont(LONG weight, LONG size, const WCHAR* face, int italic, int underline, int strikeOut)
{
    return CreateFontWithFace({.lfHeight = static_cast<LONG>(size * g_HIDPI_NWFontScale),
                               .lfWeight = weight,
                               .lfItalic = LOBYTE(italic),
                               .lfUnderline = LOBYTE(underline),
                               .lfStrikeOut = LOBYTE(strikeOut)},
                              face);
}

// The context is not used; the resolution comes from g_HIDPI_LogPixelsY. At 96 dots per inch, 10
// points give (10 + 2) * 96 / 72 = 16 pixels.
HFONT GetNewFont(HDC, const WCHAR* face, int points, LONG weight, int italic, int underline,
                 BYTE quality, DWORD escapement)
{
    constexpr int kExtraPoints = 2;
    constexpr int kPointsPerInch = 72;
    return CreateFontWithFace(
        {.lfHeight = (points + kExtraPoints) * g_HIDPI_LogPixelsY / kPointsPerInch,
         .lfEscapement = static_cast<LONG>(escapement),
         .lfWeight = weight,
         .lfItalic = LOBYTE(italic),
         .lfUnderline = LOBYTE(underline),
         .lfQuality = quality},
        face);
}

HFONT GetNewFont(const WCHAR* face, int points, LONG weight, int italic, int underline,
                 BYTE quality)
{
    return GetNewFont(ClientContext(nullptr).Get(), face, points, weight, italic, underline,
                      quality, 0);
}

void DrawLine(HDC hdc, const RECT& ends, HPEN pen)
{
    const OwnedPen defaultPen(pen ? nullptr : CreatePen(PS_SOLID, SCALEX(2), kBlack));
    const ScopedSelection selection(hdc, pen ? pen : defaultPen.get());
    const POINT points[] = {{ends.left, ends.top}, {ends.right, ends.bottom}};
    Polyline(hdc, points, std::ssize(points));
}

void PaintRect(HDC hdc, int x, int y, int cx, int cy, COLORREF color)
{
    FillSolidRect(hdc, {x, y, x + cx, y + cy}, color);
}

void GradientFillRectEx(HDC hdc, const RECT* rect, COLORREF from, COLORREF to, int steps,
                        bool horizontal)
{
    const CeRect area(rect);
    if (steps < 1) {
        FillSolidRect(hdc, area, to);
        return;
    }

    const auto paintBand = [&](int start, int length, COLORREF color) {
        if (horizontal)
            PaintRect(hdc, area.left + start, area.top, length, area.Height(), color);
        else
            PaintRect(hdc, area.left, area.top + start, area.Width(), length, color);
    };
    const int extent = horizontal ? area.Width() : area.Height();
    const int span = extent * 5 / 6;
    // At least one pixel, or the loop below would never advance when there are more steps than
    // pixels.
    const int band = std::max(span / steps, 1);

    paintBand(span, extent - span, to);
    // Works backwards from the plain end. With an extent of 120 and 32 steps, span is 100 and band
    // is 3: the bands start at 97, 94 and so on down to 1, and the one pixel left over takes
    // `from`.
    int position = span;
    while (position > band) {
        position -= band;
        paintBand(position, band, GradientColor(from, to, span - position, span));
    }
    paintBand(0, position, from);
}

void GradientFillRect(HDC hdc, const RECT* rect, COLORREF from, COLORREF to)
{
    constexpr int kSteps = 32;
    GradientFillRectEx(hdc, rect, from, to, kSteps, true);
}

void DrawSubtleGradient(const RECT* rect, HDC hdc, COLORREF from, COLORREF to)
{
    const int depth = CeRect(rect).Height() * 3 / 4;
    const RECT upper{rect->left, rect->top, rect->right, rect->top + depth};
    // One step per pixel row makes each band one row high. Of 100 rows, 75 go to the gradient,
    // which reaches `to` at row 62.
    GradientFillRectEx(hdc, &upper, from, to, depth, false);
    FillSolidRect(hdc, {rect->left, upper.bottom, rect->right, rect->bottom}, to);
}

void SetGradientColor(COLORREF color, int& red, int& green, int& blue)
{
    constexpr int kLowResolutionIconPixels = 16;
    constexpr int kLowResolutionDarkening = 66;
    constexpr int kDarkening = 50;
    const int darkening =
        g_HIDPI_IconPixels == kLowResolutionIconPixels ? kLowResolutionDarkening : kDarkening;
    red = std::max(GetRValue(color) - darkening, 0);
    green = std::max(GetGValue(color) - darkening, 0);
    blue = std::max(GetBValue(color) - darkening, 0);
}

int ShadeRect(HDC hdc, RECT* rect)
{
    constexpr int kPatternSize = 8;
    constexpr WORD kCheckers[kPatternSize] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    constexpr COLORREF kShade = RGB(155, 155, 155);

    // Left ends up odd and top even, for negative values too. The caller's rectangle keeps the
    // change, so passing it again hits the same pixels, and the second XOR restores them.
    if (rect->left % 2 == 0)
        --rect->left;
    if (rect->top % 2 != 0)
        --rect->top;

    const OwnedBitmap pattern(CreateBitmap(kPatternSize, kPatternSize, 1, 1, kCheckers));
    const OwnedBrush brush(CreatePatternBrush(pattern.get()));
    const ScopedContextState state(hdc);
    SelectObject(hdc, brush.get());
    SetTextColor(hdc, kBlack);
    SetBkColor(hdc, kShade);
    SetBkMode(hdc, OPAQUE);
    const CeRect area(rect);
    // White under a shaded pixel becomes 255 ^ 155 = 100 per channel, while black pattern pixels
    // change nothing. The extra 1 takes in the right and bottom edges.
    PatBlt(hdc, area.left, area.top, area.Width() + 1, area.Height() + 1, PATINVERT);
    return 1;
}

void DrawArrow(HDC hdc, const POINT* tip, COLORREF color, EDir dir, int size)
{
    if (dir < EDir::Up || dir > EDir::Right)
        return;

    const auto& [firstBand, step] =
        kArrowShapes[static_cast<int>(dir) - static_cast<int>(EDir::Up)];
    CeRect band = CeRect(firstBand) + *tip;
    const ScopedContextState state(hdc);
    SetBkColor(hdc, color);
    for (int i = 0; i < size; ++i) {
        ExtTextOutW(hdc, 0, 0, ETO_OPAQUE, &band, nullptr, 0, nullptr);
        band += step;
        // Widens across the direction of travel: three bands are 1, 3 and 5 pixels long.
        band.InflateRect(std::abs(step.y), std::abs(step.x));
    }
}

void PositionHeader(HWND listView)
{
    CeBaseWnd::ModifyStyle(listView, 0, LVS_NOSCROLL, 0);
    const HWND header = GetWindow(listView, GW_CHILD);
    // The view type is a number within the style, so it is masked and compared, not tested as a
    // bit.
    if ((GetWindowLongW(listView, GWL_STYLE) & LVS_TYPEMASK) != LVS_REPORT || !header)
        return;

    CeRect client = ClientRectOf(listView);
    WINDOWPOS place{};
    HDLAYOUT layout{&client, &place};
    SendMessageW(header, HDM_LAYOUT, 0, ToParam(&layout));
    SetWindowPos(header, place.hwndInsertAfter, place.x, place.y, place.cx, place.cy,
                 place.flags | SWP_SHOWWINDOW);
    SendMessageW(listView, LVM_ENSUREVISIBLE, 0, FALSE);
}
