// Measuring and drawing text.
#include "platform/gdi/graphics.h"
#include "platform/gdi/text_layout.h"

using namespace platform;

namespace {

// A cell 28 pixels high gets rules 2 pixels thick; Paint never goes below 1.
constexpr int kCellHeightsPerRule = 14;
constexpr int kStrikeOutPercentOfAscent = 70;

std::u16string_view TextOf(const WCHAR* text, int length)
{
    // A null text counts as empty, and a negative length means that the text ends at its null
    // character.
    if (!text)
        return {};
    return length < 0 ? std::u16string_view(text) : std::u16string_view(text, length);
}

// One line of text, whose cell has its top left corner at a given point.
class LinePainter {
public:
    // Canvas, state and typeface are held by reference and must outlive the painter.
    LinePainter(Canvas& canvas, const DrawingState& state, POINT corner)
        : m_canvas(canvas), m_state(state), m_typeface(state.font->typeface), m_corner(corner)
    {
    }

    // The background goes first, so that glyphs blend into it, and the rules go on top. All
    // offsets are those of a level line; Placed turns them.
    void Paint(std::u16string_view text)
    {
        const int width = m_typeface.Width(text);
        if (m_state.backgroundMode == OPAQUE)
            FillBand(0, m_typeface.Height(), width, m_state.backgroundColor);

        int x = 0;
        for (const WCHAR unit : text) {
            const Glyph& glyph = m_typeface.GlyphFor(unit);
            // The pen stands on the baseline, one ascent below the top of the cell.
            PaintGlyph(glyph, Placed({x, m_typeface.Ascent()}));
            x += glyph.advance;
        }

        const int rule = std::max(m_typeface.Height() / kCellHeightsPerRule, 1);
        // With an ascent of 20 and a height of 28, the underline takes rows 22 and 23 and the
        // strike-out starts at row 14.
        if (m_state.font->description.lfUnderline)
            FillBand(m_typeface.Ascent() + rule, rule, width, m_state.textColor);
        if (m_state.font->description.lfStrikeOut)
            FillBand(m_typeface.Ascent() * kStrikeOutPercentOfAscent / 100, rule, width,
                     m_state.textColor);
    }

private:
    // Turns the offset about the corner of the cell, so that background, glyphs and rules slant
    // together.
    POINT Placed(POINT offset) const
    {
        const POINT turned = m_typeface.Turned(offset);
        return {m_corner.x + turned.x, m_corner.y + turned.y};
    }

    void FillBand(int top, int height, int width, COLORREF color)
    {
        // A level band is a single rectangle; a slanted one is placed pixel by pixel.
        if (m_state.font->description.lfEscapement == 0) {
            m_canvas.Fill(RectAt(Placed({0, top}), {width, height}), ToPixel(color));
            return;
        }
        // Two pixels wide, since the rounded points of a slanted band leave gaps between them.
        for (int y = top; y < top + height; ++y) {
            for (int x = 0; x < width; ++x)
                m_canvas.Fill(RectAt(Placed({x, y}), {2, 1}), ToPixel(color));
        }
    }

    void PaintGlyph(const Glyph& glyph, POINT pen)
    {
        const RECT box = Moved(glyph.box, pen);
        // The coverage is stored row by row from the top left of the glyph's box. Subtracting that
        // corner finds the entry: in a box 5 wide, the pixel one down and two across has index 7.
        m_canvas.Shade(box, [&, ink = ToPixel(m_state.textColor)](Pixel below, POINT point) {
            return Blend(below, ink,
                         glyph.coverage[(point.y - box.top) * Width(box) + point.x - box.left]);
        });
    }

    Canvas& m_canvas;
    const DrawingState& m_state;
    Typeface& m_typeface;
    POINT m_corner;
};

int AlignedLeft(const RECT& rect, int width, UINT format)
{
    // Centring wins if both flags are set. A text 40 wide in a rectangle from 0 to 100 starts at
    // 30 when centred and at 60 when aligned right; one 120 wide starts at -10 when centred.
    if (format & DT_CENTER)
        return rect.left + (Width(rect) - width) / 2;
    return format & DT_RIGHT ? rect.right - width : rect.left;
}

} // namespace

BOOL GetTextExtentExPointW(HDC dc, const WCHAR* text, int length, int, std::nullptr_t,
                           std::nullptr_t, SIZE* size)
{
    // Measures the whole text as one line; the unnamed parameters have no effect.
    return WithContext(dc, [&](const DeviceContext& context) {
        Typeface& typeface = context.state.font->typeface;
        *size = {typeface.Width(TextOf(text, length)), typeface.Height()};
    });
}

BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, const WCHAR* text,
                 UINT length, std::nullptr_t)
{
    return WithContext(dc, [&](const DeviceContext& context) {
        Canvas canvas = context.OpenCanvas();
        // This fills the caller's rectangle, whatever the background mode; LinePainter may still
        // lay its own band behind the text.
        if (rect && options & ETO_OPAQUE)
            canvas.Fill(Normalized(*rect), ToPixel(context.state.backgroundColor));
        LinePainter(canvas, context.state, {x, y}).Paint(TextOf(text, static_cast<int>(length)));
    });
}

int DrawTextW(HDC dc, const WCHAR* text, int length, RECT* rect, UINT format)
{
    return WithContext(dc, [&](const DeviceContext& context) {
        Typeface& typeface = context.state.font->typeface;
        // The layout has at least one line, even for an empty text, which the search for the
        // widest line below relies on.
        const auto lines = LayOutText(TextOf(text, length), typeface, Width(*rect), format);
        const int height = static_cast<int>(lines.size()) * typeface.Height();

        // Only measures: the rectangle keeps its top left corner and takes the size of the text,
        // and nothing is drawn.
        if (format & DT_CALCRECT) {
            const auto widths = lines | std::views::transform(
                                            [&](const auto& line) { return typeface.Width(line); });
            *rect = RectAt(TopLeft(*rect), {std::ranges::max(widths), height});
            return height;
        }

        Canvas canvas = context.OpenCanvas();
        // Text that is too wide or too high is cut at the rectangle.
        canvas.Restrict(*rect);
        // Centres the block of lines as a whole. If it is higher than the rectangle it starts
        // above it: 30 in 20 gives -5.
        int y = rect->top + (format & DT_VCENTER ? (Height(*rect) - height) / 2 : 0);
        for (const std::u16string& line : lines) {
            // Each line is aligned by its own width.
            LinePainter(canvas, context.state,
                        {AlignedLeft(*rect, typeface.Width(line), format), y})
                .Paint(line);
            y += typeface.Height();
        }
        return height;
    });
}
