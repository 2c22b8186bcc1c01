/*
 * Draws the parts of controls, bars, tabs and menus in one set of colours and measures. The
 * measures are kept in units and turned into pixels by Scaled or Unit when they are used. A State
 * picks the colours by way of BorderColor, InkColor and FaceColor, and text goes through
 * DrawLabel. Parts are painted from back to front, so the order of calls within a function decides
 * what stays visible. Functions that measure share their constants with those that draw and must
 * change together with them.
 */
#include "platform/gdi/theme.h"

#include "platform/gdi/graphics.h"
#include "platform/gdi/smooth_shapes.h"
#include "platform/gdi_guards.h"
#include "platform/kernel/environment.h"

namespace platform::theme {
namespace {

constexpr COLORREF kMark = RGB(74, 85, 101);
constexpr COLORREF kThumb = RGB(176, 185, 197);
constexpr COLORREF kPressedAccent = RGB(22, 78, 148);
constexpr COLORREF kError = RGB(205, 52, 46);

// In units of a 96-dpi pixel.
constexpr int kBarHeight = 26;
constexpr int kScrollBarWidth = 13;
constexpr int kMarkSize = 13;
constexpr SIZE kButtonSize{64, 22};
constexpr int kCornerRadius = 3;
constexpr int kCheckBoxRadius = 2;
constexpr int kHeavyLine = 2;
constexpr int kTextMargin = 4;
constexpr int kTabIconSize = 16;
constexpr int kTabMargin = 10;
constexpr int kTitleMargin = 8;
constexpr int kOkButtonWidth = 32;
constexpr int kOkButtonMargin = 4;
constexpr int kThumbMargin = 3;
constexpr int kRadioDotMargin = 3;
constexpr int kBarButtonMargin = 2;
constexpr int kBarSeparatorMargin = 6;
// The columns on either side of a menu label; the left one holds the mark, the right one the
// submenu arrow.
constexpr int kMenuGutter = 19;
constexpr int kSwatchMargin = 3;
// Strokes are fractions and are multiplied by Unit(), since StrokePath can draw widths between
// whole pixels.
constexpr double kArrowStroke = 1.3;
constexpr double kTickStroke = 1.7;
constexpr double kCrossStroke = 2.4;

// Ampersands still count as prefix marks here. The header items and the title of the top bar add
// DT_NOPREFIX to show them.
constexpr UINT kOneLine = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;

double Unit()
{
    // Scaling the whole base value keeps the fraction that Scaled, which gives whole pixels, would
    // lose for a single unit. If the base grows by half, the result is 1.5.
    return static_cast<double>(Scaled(kBaseDpi)) / kBaseDpi;
}

// A spot given in units from the middle of a rectangle.
Spot FromMiddle(const RECT& rect, Spot offset)
{
    // The middle may lie within a pixel: for edges at 0 and 13 it is 6.5.
    return {(rect.left + rect.right) / 2.0 + offset.x * Unit(),
            (rect.top + rect.bottom) / 2.0 + offset.y * Unit()};
}

RECT TopBand(const RECT& rect, int thickness = LineWidth())
{
    return {rect.left, rect.top, rect.right, rect.top + thickness};
}

RECT BottomBand(const RECT& rect, int thickness = LineWidth())
{
    return {rect.left, rect.bottom - thickness, rect.right, rect.bottom};
}

RECT MarkBox(const RECT& rect)
{
    return CenteredIn(rect, {MarkSize(), MarkSize()});
}

COLORREF BorderColor(State state)
{
    // Disabled comes before the other states, so a control that is disabled and focused gets the
    // pale border.
    if (state.disabled)
        return kDivider;
    return state.focused || state.pressed || state.selected ? kAccent : kBorder;
}

COLORREF InkColor(State state, COLORREF normal)
{
    return state.disabled ? kDisabledText : normal;
}

COLORREF FaceColor(State state, COLORREF normal)
{
    return state.pressed ? kPressedFace : normal;
}

// The outline is a full shape that the face covers up to its rim, so `face` must be opaque and no
// background shows through. The inner corner is rounder by less: a radius of 3 and a thickness of
// 1 leave 2, and never less than 1.
void DrawOutlined(HDC dc, const RECT& rect, int radius, COLORREF outline, COLORREF face,
                  int thickness = LineWidth())
{
    FillRoundedRect(dc, rect, radius, outline);
    FillRoundedRect(dc, Inset(rect, thickness), std::max(radius - thickness, 1), face);
}

void DrawTick(HDC dc, const RECT& rect, COLORREF color)
{
    // From the left, down to the low point and up to the right; y grows downwards.
    StrokePath(
        dc,
        {FromMiddle(rect, {-3, 0.2}), FromMiddle(rect, {-1, 2.3}), FromMiddle(rect, {3.1, -2.3})},
        kTickStroke * Unit(), color);
}

void DrawDot(HDC dc, const RECT& rect, COLORREF color)
{
    // Any radius of half the side or more gives a disc, so MarkSize() is ample. In units the dot
    // is 13 - 2 * 3 = 7 wide.
    FillRoundedRect(dc, Inset(MarkBox(rect), Scaled(kRadioDotMargin)), MarkSize(), color);
}

Typeface& TypefaceOf(HFONT font)
{
    const Graphics& graphics = Graphics::Current();
    const auto found = graphics.fonts.Find(font);
    // A handle that is not among the fonts falls back on the font a new context starts with, so
    // measuring always has a typeface.
    return (found ? *found : *graphics.InitialState().font).typeface;
}

// Used both for measuring and for drawing a tab, so that the two agree. With an icon it is 16 + 4
// = 20 units.
int IconRoom(const TabLabel& label)
{
    return label.icon ? Scaled(kTabIconSize + kTextMargin) : 0;
}

} // namespace

HFONT Font()
{
    return static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

HFONT BoldFont()
{
    return Graphics::Current().BoldSystemFont();
}

int LineWidth()
{
    // A line keeps at least one pixel at scales below one. DrawFocusMark also divides by this
    // value.
    return std::max(Scaled(1), 1);
}

int BarHeight()
{
    return Scaled(kBarHeight);
}

int ScrollBarWidth()
{
    return Scaled(kScrollBarWidth);
}

int MarkSize()
{
    return Scaled(kMarkSize);
}

SIZE ButtonSize()
{
    return {Scaled(kButtonSize.cx), Scaled(kButtonSize.cy)};
}

int TextWidth(std::u16string_view text, HFONT font)
{
    return TypefaceOf(font).Width(text);
}

int TextHeight(HFONT font)
{
    return TypefaceOf(font).Height();
}

void DrawLabel(HDC dc, const RECT& rect, std::u16string_view text, COLORREF color, UINT format)
{
    const ScopedContextState saved(dc);
    SetTextColor(dc, color);
    SetBkMode(dc, TRANSPARENT);
    // DrawTextW takes a rectangle it may change, so it gets a copy. The length is passed along
    // because a view need not end in a null character.
    RECT box = rect;
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &box, format);
}

void DrawFrame(HDC dc, const RECT& rect, COLORREF color, int thickness)
{
    WithContext(dc, [&](const DeviceContext& context) {
        // Only the rim is filled; the pixels inside stay as they are.
        context.OpenCanvas().Fill(Region(rect) - Inset(rect, thickness), ToPixel(color));
    });
}

void DrawArrow(HDC dc, const RECT& rect, Direction direction, COLORREF color)
{
    constexpr double kWing = 3;
    const bool vertical = direction == Direction::Up || direction == Direction::Down;
    // `along` runs in the direction of the arrow's axis and `across` at right angles to it. For
    // Down the tip is 1.5, so the ends lie at -1.5 and the point at 1.5, an arrow 3 units deep and
    // 6 wide. Up and Left change the sign.
    const double tip =
        direction == Direction::Down || direction == Direction::Right ? kWing / 2 : -kWing / 2;
    const auto spot = [&](double along, double across) {
        return FromMiddle(rect, vertical ? Spot{across, along} : Spot{along, across});
    };
    StrokePath(dc, {spot(-tip, -kWing), spot(tip, 0), spot(-tip, kWing)}, kArrowStroke * Unit(),
               color);
}

void DrawFocusMark(HDC dc, const RECT& rect)
{
    const int dot = LineWidth();
    WithContext(dc, [&](const DeviceContext& context) {
        context.OpenCanvas().Shade(Region(rect) - Inset(rect, dot), [&](Pixel below, POINT point) {
            // Makes a chequered rim of squares `dot` pixels wide, counted from the corner of the
            // rectangle. With a dot of 2, offsets 0 and 1 fall into the first square and 2 and 3
            // into the next.
            const bool isDot = ((point.x - rect.left) / dot + (point.y - rect.top) / dot) % 2 == 0;
            // On pixels of the accent colour the dots take the contrasting one, or they would
            // vanish there. The other squares keep what lies below.
            return isDot ? ToPixel(below == ToPixel(kAccent) ? kOnAccent : kAccent) : below;
        });
    });
}

void DrawPushButton(HDC dc, const RECT& rect, std::u16string_view text, State state)
{
    // Focus shows twice, as the accent colour and as a heavier border, which grows inwards and
    // leaves the size of the button unchanged.
    DrawOutlined(dc, rect, Scaled(kCornerRadius), BorderColor(state), FaceColor(state, kFace),
                 state.focused ? Scaled(kHeavyLine) : LineWidth());
    DrawLabel(dc, Inset(rect, LineWidth()), text, InkColor(state, kText), kOneLine | DT_CENTER);
}

void DrawCheckBox(HDC dc, const RECT& rect, State state)
{
    const RECT box = MarkBox(rect);
    // The face of a ticked box goes through InkColor, so a disabled box is filled with the colour
    // of disabled text and its tick stays readable.
    const COLORREF checkedFace = InkColor(state, state.pressed ? kPressedAccent : kAccent);
    DrawOutlined(dc, box, Scaled(kCheckBoxRadius), BorderColor(state),
                 state.selected ? checkedFace : FaceColor(state, kWindow));
    if (state.selected)
        DrawTick(dc, box, kOnAccent);
}

void DrawRadioButton(HDC dc, const RECT& rect, State state)
{
    // With a radius of the whole mark size the box becomes a circle.
    DrawOutlined(dc, MarkBox(rect), MarkSize(), BorderColor(state), FaceColor(state, kWindow));
    if (state.selected)
        DrawDot(dc, rect, InkColor(state, kAccent));
}

void DrawErrorIcon(HDC dc, const RECT& rect)
{
    constexpr double kArm = 4.5;
    FillRoundedRect(dc, rect, Width(rect), kError);
    // The slope turns one stroke into both arms of the cross: -4.5 runs from the lower left to the
    // upper right, 4.5 from the upper left to the lower right.
    for (const double slope : {-kArm, kArm}) {
        StrokePath(dc, {FromMiddle(rect, {-kArm, -slope}), FromMiddle(rect, {kArm, slope})},
                   kCrossStroke * Unit(), kOnAccent);
    }
}

void DrawFieldBorder(HDC dc, const RECT& rect, State state)
{
    DrawFrame(dc, rect, BorderColor(state));
}

void DrawPopupFrame(HDC dc, const RECT& rect)
{
    DrawFrame(dc, rect, kMark);
}

void DrawDropDownButton(HDC dc, const RECT& rect, State state)
{
    DrawScrollArrow(dc, rect, Direction::Down, state);
}

void DrawScrollArrow(HDC dc, const RECT& rect, Direction direction, State state)
{
    FillSolidRect(dc, rect, FaceColor(state, kFace));
    DrawArrow(dc, rect, direction, InkColor(state, kMark));
}

void DrawScrollTrack(HDC dc, const RECT& rect)
{
    FillSolidRect(dc, rect, kFace);
}

void DrawScrollThumb(HDC dc, const RECT& rect, State state)
{
    // The thumb has soft corners that blend with what lies below, so the track is painted anew
    // each time.
    DrawScrollTrack(dc, rect);
    const int margin = Scaled(kThumbMargin);
    // The direction is told by the width alone: a horizontal thumb must not be exactly as wide as
    // a scroll bar.
    const bool vertical = Width(rect) == ScrollBarWidth();
    const RECT thumb = vertical ? Inset(rect, margin, 0) : Inset(rect, 0, margin);
    FillRoundedRect(dc, thumb, ScrollBarWidth(), state.pressed ? kAccent : kThumb);
}

int TabWidth(const TabLabel& label, HFONT font)
{
    // With an icon this is 20 units of room, the text and 10 units on either side. DrawTab relies
    // on this sum to place the text.
    return IconRoom(label) + TextWidth(label.text, font) + 2 * Scaled(kTabMargin);
}

void DrawTabStrip(HDC dc, const RECT& rect, TabSide side)
{
    FillSolidRect(dc, rect, kFace);
    // The dividing line lies on the edge that faces the page.
    FillSolidRect(dc, side == TabSide::BelowPage ? TopBand(rect) : BottomBand(rect), kDivider);
}

void DrawTab(HDC dc, const RECT& rect, const TabLabel& label, TabSide side, State state)
{
    // The divider colour remains visible as a line on the left and right. There is none towards
    // the page, so the tab seems to run into it, and the accent stripe takes the opposite edge.
    if (state.selected) {
        const int stripe = Scaled(kHeavyLine);
        FillSolidRect(dc, rect, kDivider);
        FillSolidRect(dc, Inset(rect, LineWidth(), 0), kWindow);
        FillSolidRect(dc,
                      side == TabSide::BelowPage ? BottomBand(rect, stripe) : TopBand(rect, stripe),
                      kAccent);
    } else {
        DrawTabStrip(dc, rect, side);
    }
    if (label.icon) {
        const int size = Scaled(kTabIconSize);
        DrawIconEx(dc, rect.left + Scaled(kTabMargin), CenteredIn(rect, {size, size}).top,
                   label.icon, size, size, 0, nullptr, DI_NORMAL);
    }
    // In a tab of TabWidth the centred text starts at 20 + 10 = 30 units, which is the margin of
    // 10, the icon of 16 and a gap of 4.
    const RECT beside{rect.left + IconRoom(label), rect.top, rect.right, rect.bottom};
    DrawLabel(dc, beside, label.text, InkColor(state, state.selected ? kAccent : kText),
              kOneLine | DT_CENTER);
    if (state.selected && state.focused)
        DrawFocusMark(dc, Inset(rect, Scaled(kTextMargin), Scaled(kHeavyLine)));
}

void DrawHeaderItem(HDC dc, const RECT& rect, std::u16string_view text, UINT alignment)
{
    // The face leaves out the left column and the bottom row, where this colour stays as the
    // dividing lines.
    FillSolidRect(dc, rect, kDivider);
    FillSolidRect(dc, {rect.left + LineWidth(), rect.top, rect.right, rect.bottom - LineWidth()},
                  kFace);
    DrawLabel(dc, Inset(rect, Scaled(kTextMargin), 0), text, kText,
              kOneLine | DT_NOPREFIX | alignment);
}

RECT OkButtonRect(const RECT& topBar)
{
    // The inset sets the height and the right edge; the left edge then follows from the width. In
    // a bar of 26 units the button is 18 high and 32 wide.
    RECT button = Inset(topBar, Scaled(kOkButtonMargin));
    button.left = button.right - Scaled(kOkButtonWidth);
    return button;
}

void DrawTopBar(HDC dc, const RECT& rect, std::u16string_view title, std::optional<State> okButton)
{
    // Selected before any label, as both the title and the button use the bold font.
    const ScopedSelection font(dc, BoldFont());
    FillSolidRect(dc, rect, kTopBar);
    RECT titleBox = Inset(rect, Scaled(kTitleMargin), 0);
    if (okButton) {
        const RECT button = OkButtonRect(rect);
        FillRoundedRect(dc, button, Scaled(kCornerRadius),
                        okButton->pressed ? kPressedAccent : kAccent);
        DrawLabel(dc, button, u"OK", kOnAccent, kOneLine | DT_CENTER);
        // Ends the title short of the button, so that a long one is abbreviated instead of running
        // beneath it. Without a button it may use the whole bar.
        titleBox.right = button.left - Scaled(kTextMargin);
    }
    DrawLabel(dc, titleBox, title, kOnAccent, kOneLine | DT_NOPREFIX);
}

void DrawMenuBarFace(HDC dc, const RECT& rect)
{
    DrawTabStrip(dc, rect, TabSide::BelowPage);
}

void DrawMenuBarButton(HDC dc, const RECT& rect, std::u16string_view text, State state)
{
    // In its normal state a button has no face of its own and shows the bar behind it.
    if (state.pressed || state.selected) {
        DrawOutlined(dc, Inset(rect, Scaled(kBarButtonMargin)), Scaled(kCornerRadius),
                     state.selected ? kAccent : kPressedFace, FaceColor(state, kFace));
    }
    const ScopedSelection font(dc, BoldFont());
    DrawLabel(dc, rect, text, InkColor(state, kTopBar), kOneLine | DT_CENTER);
}

void DrawMenuBarSeparator(HDC dc, const RECT& rect)
{
    FillSolidRect(dc,
                  CenteredIn(rect, {LineWidth(), Height(rect) - 2 * Scaled(kBarSeparatorMargin)}),
                  kDivider);
}

void Fade(HDC dc, const RECT& rect)
{
    WithContext(dc, [&](const DeviceContext& context) {
        context.OpenCanvas().Shade(rect, [](Pixel below, POINT) {
            // A coverage of 255 * 2 / 3 = 170 leaves one third of the old colour. The result
            // depends on what is there, so a second call fades further.
            return Blend(below, ToPixel(kFace), kFullCoverage * 2 / 3);
        });
    });
}

int MenuItemWidth(std::u16string_view text)
{
    return TextWidth(text, Font()) + 2 * Scaled(kMenuGutter);
}

void DrawMenuItem(HDC dc, const RECT& rect, std::u16string_view text, MenuMark mark,
                  bool hasSubmenu, State state)
{
    const COLORREF ink = InkColor(state, state.selected ? kOnAccent : kText);
    // The same gutters as in MenuItemWidth, so a text measured there has its full width here.
    const RECT label = Inset(rect, Scaled(kMenuGutter), 0);
    const RECT markBox{rect.left, rect.top, label.left, rect.bottom};

    FillSolidRect(dc, rect, state.selected ? kAccent : kWindow);
    DrawLabel(dc, label, text, ink, kOneLine);
    if (mark == MenuMark::Tick)
        DrawTick(dc, markBox, ink);
    else if (mark == MenuMark::Dot)
        DrawDot(dc, markBox, ink);
    if (hasSubmenu)
        DrawArrow(dc, {label.right, rect.top, rect.right, rect.bottom}, Direction::Right, ink);
}

void DrawMenuSeparator(HDC dc, const RECT& rect)
{
    FillSolidRect(dc, rect, kWindow);
    FillSolidRect(dc, CenteredIn(rect, {Width(rect) - 2 * Scaled(kTextMargin), LineWidth()}),
                  kDivider);
}

void DrawSwatch(HDC dc, const RECT& rect, COLORREF color, State state)
{
    constexpr unsigned kRimShade = 56;
    // The margin is kept for unselected swatches too, so the colour does not move or change size
    // with the selection.
    const int margin = Scaled(kSwatchMargin);
    // The ring is 2 units thick within a margin of 3, which leaves a gap of 1 unit in the window
    // colour. Adding the margin to the radius lets the ring's corners follow those of the swatch.
    if (state.selected)
        DrawOutlined(dc, rect, Scaled(kCornerRadius) + margin, kAccent, kWindow,
                     Scaled(kHeavyLine));
    // The rim is the colour itself, darkened by 56 parts of 255: a channel of 255 becomes 199. A
    // white swatch thus still stands out from a white ground.
    DrawOutlined(dc, Inset(rect, margin), Scaled(kCornerRadius),
                 ToColor(Blend(ToPixel(color), kBlackPixel, kRimShade)), color);
}

} // namespace platform::theme
