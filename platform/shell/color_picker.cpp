/*
 * Shows a palette of swatches and tracks which one is selected. The constructor fills the palette
 * and adds the caller's colours where they are new. Keys, presses and drags all end in Select,
 * which guards the range and asks for a repaint. Painting and hit testing share SwatchRect, so a
 * swatch is always hit where it is drawn.
 */
#include "platform/shell/color_picker.h"

#include "platform/gdi/rect.h"
#include "platform/gdi/surface.h"
#include "platform/kernel/environment.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int kColumns = 8;

// At 96 dots per inch.
constexpr int kMargin = 6;
constexpr int kLabelGap = 2;
constexpr int kSampleHeight = 26;
constexpr int kMaxSwatchHeight = 32;

// The green, a third of the way to black, is that of a card table.
constexpr COLORREF kHues[kColumns] = {RGB(228, 36, 40), RGB(246, 132, 16), RGB(240, 204, 16),
                                      RGB(0, 192, 0),   RGB(0, 180, 168),  RGB(24, 144, 240),
                                      RGB(72, 72, 216), RGB(176, 56, 200)};

// How far a hue is blended towards another pixel; an amount of 0 leaves it as it is.
struct Shade {
    Pixel towards;
    unsigned amount;
};

constexpr Shade kShades[] = {{kWhitePixel, 190},
                             {kWhitePixel, 105},
                             {kBlackPixel, 0},
                             {kBlackPixel, 85},
                             {kBlackPixel, 150}};

// A hue to a column, from light to dark, and then a row of greys.
std::vector<COLORREF> StandardPalette()
{
    std::vector<COLORREF> colors;
    for (const Shade& shade : kShades) {
        for (const COLORREF hue : kHues)
            colors.push_back(ToColor(Blend(ToPixel(hue), shade.towards, shade.amount)));
    }
    // Dividing by kColumns - 1 lets the greys reach both ends: column 0 stays white and column 7
    // gets the full amount of black.
    for (int column = 0; column < kColumns; ++column)
        colors.push_back(
            ToColor(Blend(kWhitePixel, kBlackPixel, kFullCoverage * column / (kColumns - 1))));
    return colors;
}

void PaintSample(HDC dc, const RECT& rect, std::u16string_view label, COLORREF color)
{
    const int middle = rect.left + Width(rect) / 2;
    theme::DrawLabel(dc, {rect.left, rect.top, middle - Scaled(kLabelGap), rect.bottom}, label,
                     theme::kText, DT_RIGHT | DT_VCENTER);
    theme::DrawSwatch(dc, {middle, rect.top, rect.right, rect.bottom}, color, {});
}

} // namespace

ColorPicker::ColorPicker(COLORREF current, std::span<const COLORREF> customColors)
    : m_current(current), m_colors(StandardPalette())
{
    for (const COLORREF color : customColors)
        Offer(color);
    // The current colour is offered last, and its place becomes the selection even when the
    // palette already held it.
    m_selected = Offer(current);
}

void ColorPicker::Paint(HDC dc)
{
    PaintBackground(dc, WM_CTLCOLORSTATIC);
    const RECT sample = RectAt(TopLeft(Content()), {Width(Content()) / 2, Scaled(kSampleHeight)});
    PaintSample(dc, sample, u"Current", m_current);
    PaintSample(dc, Moved(sample, {Width(sample), 0}), u"New", Chosen());
    for (int index = 0; index < Count(); ++index)
        theme::DrawSwatch(dc, SwatchRect(index), m_colors[index],
                          {.selected = index == m_selected});
}

// Steps off either end of the palette are left for Select to ignore. Left from place 8 goes to 7,
// the end of the row above.
void ColorPicker::OnKeyDown(UINT key)
{
    switch (key) {
    case VK_LEFT:
        return Select(m_selected - 1);
    case VK_RIGHT:
        return Select(m_selected + 1);
    case VK_UP:
        return Select(m_selected - kColumns);
    case VK_DOWN:
        return Select(m_selected + kColumns);
    }
}

void ColorPicker::OnPress(POINT point)
{
    BeginTracking();
    OnDrag(point);
}

void ColorPicker::OnDrag(POINT point)
{
    for (int index = 0; index < Count(); ++index) {
        if (Contains(SwatchRect(index), point))
            Select(index);
    }
}

// Answers the colour's place, which is a new one unless the palette holds it already.
int ColorPicker::Offer(COLORREF color)
{
    const auto index = static_cast<int>(std::ranges::find(m_colors, color) - m_colors.begin());
    // The place was taken before the push, so when it equals the old count it is where the new
    // colour lands.
    if (index == Count())
        m_colors.push_back(color);
    return index;
}

// The range check keeps m_selected valid for Chosen, which indexes without one.
void ColorPicker::Select(int index)
{
    if (index < 0 || index >= Count() || index == m_selected)
        return;
    m_selected = index;
    Invalidate();
}

// The margins take up what does not divide among the columns.
RECT ColorPicker::Content() const
{
    const RECT inside = Inset(ClientRect(), Scaled(kMargin));
    // With 234 inside the margins the content is 234 / 8 * 8 = 232 wide.
    return CenteredIn(inside, {Width(inside) / kColumns * kColumns, Height(inside)});
}

RECT ColorPicker::SwatchRect(int index) const
{
    RECT grid = Content();
    grid.top += Scaled(kSampleHeight + kMargin);
    // Rounds up, so that a partly filled row counts: 48 colours take 6 rows and 49 take 7.
    const int rows = (Count() + kColumns - 1) / kColumns;
    // Swatches get lower when many rows must share the height, but never taller than the maximum.
    const SIZE size{Width(grid) / kColumns,
                    std::min(Height(grid) / rows, Scaled(kMaxSwatchHeight))};
    // Place 10 is in column 10 % 8 = 2 of row 10 / 8 = 1.
    return RectAt({grid.left + index % kColumns * size.cx, grid.top + index / kColumns * size.cy},
                  size);
}

} // namespace platform
