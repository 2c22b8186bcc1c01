// Drawing with pens and brushes.
#include "platform/gdi/graphics.h"
#include "platform/gdi/theme.h"

#include <cmath>

using namespace platform;

namespace {

// Invert combines by exclusive or, so painting the same area twice brings the old pixels back.
enum class Mix { Replace, Invert };

int Wrapped(int value, int period)
{
    // The remainder of a negative number is negative in C++, hence the second step: for -1 and 8
    // it gives (-1 + 8) % 8 = 7. The period must not be zero.
    return (value % period + period) % period;
}

// A pattern repeats from the point (0, 0), and its pixels only choose between the context's two
// colours. The brush must have a colour or a pattern.
Pixel BrushPixel(const Brush& brush, const DrawingState& state, POINT point)
{
    if (brush.color)
        return ToPixel(*brush.color);
    const SIZE size = brush.pattern->Size();
    const Pixel bit = *brush.pattern->At({Wrapped(point.x, size.cx), Wrapped(point.y, size.cy)});
    return ToPixel(bit == kBlackPixel ? state.textColor : state.backgroundColor);
}

void Paint(const DeviceContext& context, const Region& area, const Brush& brush,
           Mix mix = Mix::Replace)
{
    Canvas canvas = context.OpenCanvas();
    // One colour that replaces what is there needs no look at single pixels. A brush with neither
    // colour nor pattern, such as a null brush, draws nothing.
    if (brush.color && mix == Mix::Replace) {
        canvas.Fill(area, ToPixel(*brush.color));
    } else if (brush.color || brush.pattern) {
        canvas.Shade(area, [&](Pixel pixel, POINT point) {
            const Pixel paint = BrushPixel(brush, context.state, point);
            return mix == Mix::Invert ? pixel ^ paint : paint;
        });
    }
}

// What a square pen covers on its way over these pixels. For the null pen that is one column and
// one row less, by which a shape without an outline is smaller.
RECT Swept(const RECT& path, const Pen& pen)
{
    // A width of 3 adds one pixel on either side; a width of 2 adds one before and none after. A
    // width of 0 gives 0 and -1, which takes off the last column and row.
    const int before = pen.width / 2;
    const int after = pen.width - 1 - before;
    return {path.left - before, path.top - before, path.right + after, path.bottom + after};
}

// The end point itself is left out. From (0, 0) to (4, 2) there are four steps, at (0, 0), (1, 1),
// (2, 1) and (3, 2).
void DrawSegment(const DeviceContext& context, POINT from, POINT to)
{
    const Pen& pen = *context.state.pen;
    const double dx = static_cast<double>(to.x) - from.x;
    const double dy = static_cast<double>(to.y) - from.y;
    const double steps = std::max(std::abs(dx), std::abs(dy));
    // This also keeps penAt from dividing by zero steps.
    if (pen.width == 0 || steps == 0)
        return;

    const auto penAt = [&](double step) {
        const POINT point{static_cast<LONG>(from.x + std::lround(dx * step / steps)),
                          static_cast<LONG>(from.y + std::lround(dy * step / steps))};
        return Swept(RectAt(point, {1, 1}), pen);
    };
    Canvas canvas = context.OpenCanvas();
    // A level or upright line is one rectangle, from the first pen position to the last.
    if (dx == 0 || dy == 0) {
        canvas.Fill(Enclosure(penAt(0), penAt(steps - 1)), ToPixel(pen.color));
        return;
    }
    for (int step = 0; step < steps; ++step)
        canvas.Fill(penAt(step), ToPixel(pen.color));
}

Region Rounded(const RECT& rect, SIZE corner)
{
    // The corner is the full width and height of an ellipse, so half of it is the radius, and it
    // is capped at the size of the rectangle. Corners without a radius, negative ones included,
    // give the plain rectangle.
    const double radiusX = std::min(corner.cx, Width(rect)) / 2.0;
    const int radiusY = std::min(corner.cy, Height(rect)) / 2;
    if (radiusX <= 0 || radiusY <= 0)
        return rect;

    // Starts from the band between the rounded rows. Each pass then adds a rectangle that is less
    // tall by `row` at both ends, which settles a top row and its mirror image at once.
    Region shape = Inset(rect, 0, radiusY);
    for (int row = 0; row < radiusY; ++row) {
        // Measured at the middle of the row. With both radii 4, row 0 has a height of 0.875 and an
        // indent of 2.06, rounded to 2; row 3 has an indent of 0.
        const double height = 1 - (row + 0.5) / radiusY;
        const double indent = radiusX * (1 - std::sqrt(1 - height * height));
        shape |= Inset(rect, static_cast<int>(std::lround(indent)), row);
    }
    return shape;
}

} // namespace

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous)
{
    return WithContext(dc, [&](DeviceContext& context) {
        if (previous)
            *previous = context.state.position;
        context.state.position = {x, y};
    });
}

BOOL LineTo(HDC dc, int x, int y)
{
    return WithContext(dc, [&](DeviceContext& context) {
        // The exchange hands the old position to DrawSegment and stores the new one, so the
        // position moves even with a null pen.
        DrawSegment(context, std::exchange(context.state.position, {x, y}), {x, y});
    });
}

BOOL Polyline(HDC dc, const POINT* points, int count)
{
    if (count < 2)
        return FALSE;
    // The current position is neither used nor moved. As each segment omits its end, a joint is
    // drawn by the next segment and the last point stays blank.
    return WithContext(dc, [&](const DeviceContext& context) {
        for (int i = 1; i < count; ++i)
            DrawSegment(context, points[i - 1], points[i]);
    });
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom)
{
    return RoundRect(dc, left, top, right, bottom, 0, 0);
}

BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    return WithContext(dc, [&](const DeviceContext& context) {
        const RECT rect = Normalized({left, top, right, bottom});
        if (IsEmpty(rect))
            return;
        const Pen& pen = *context.state.pen;
        const RECT outer = Swept(rect, pen);
        // The corner shrinks by two pen widths because it spans both sides of the ellipse: 8 with
        // a pen of 1 leaves 6 inside.
        const Region inside = Rounded(Inset(outer, pen.width),
                                      {cornerWidth - 2 * pen.width, cornerHeight - 2 * pen.width});
        Paint(context, inside, *context.state.brush);
        // Without `inside`, the outline would cover the brush's work. For a pen of width 0 both
        // shapes are the same and nothing is left to paint.
        Paint(context, Rounded(outer, {cornerWidth, cornerHeight}) - inside, {pen.color});
    });
}

BOOL FillRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    const auto found = Graphics::Current().brushes.Find(brush);
    // An unknown brush gives FALSE before anything is drawn.
    return found &&
           WithContext(dc, [&](const DeviceContext& context) { Paint(context, *rect, *found); });
}

BOOL InvertRect(HDC dc, const RECT* rect)
{
    return WithContext(dc, [&](const DeviceContext& context) {
        // Flips the colour bits and leaves the alpha alone; a second call restores the pixels.
        context.OpenCanvas().Shade(*rect, [](Pixel pixel, POINT) { return pixel ^ kWhitePixel; });
    });
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD operation)
{
    if (operation != PATINVERT)
        return FALSE;
    return WithContext(dc, [&](const DeviceContext& context) {
        Paint(context, RectAt({x, y}, {width, height}), *context.state.brush, Mix::Invert);
    });
}

BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags)
{
    // All four sides must be asked for; other edges are refused and nothing is drawn.
    if (edge != BDR_RAISEDOUTER || (flags & BF_RECT) != BF_RECT)
        return FALSE;
    return WithContext(dc, [&](const DeviceContext& context) {
        const RECT inside = Inset(*rect, 1);
        Paint(context, Region(*rect) - inside, {flags & BF_MONO ? theme::kText : theme::kBorder});
        if (flags & BF_ADJUST)
            *rect = inside;
    });
}

BOOL DrawFrameControl(HDC dc, const RECT* rect, UINT type, UINT state)
{
    // FillRect stands last in the condition, so that the face is painted only once type and state
    // are accepted. The state must match exactly: a further flag makes the call fail.
    if (type != DFC_BUTTON || state != DFCS_BUTTONPUSH ||
        !FillRect(dc, rect, GetSysColorBrush(COLOR_BTNFACE)))
        return FALSE;
    theme::DrawFrame(dc, *rect, theme::kBorder);
    return TRUE;
}

COLORREF GetPixel(HDC dc, int x, int y)
{
    const auto pixel = WithContext(dc, [&](const DeviceContext& context) {
        return context.OpenCanvas().Read({x, y});
    });
    return pixel ? ToColor(*pixel) : CLR_INVALID;
}
