// The look of everything that the platform draws itself. Controls decide what is where and in
// which state; these painters decide how it looks. They leave a context's state as they found it.
#pragma once

#include "platform/gdi.h"

#include <optional>
#include <string>

namespace platform::theme {

constexpr COLORREF kWindow = RGB(255, 255, 255);
constexpr COLORREF kText = RGB(0, 0, 0);
constexpr COLORREF kDisabledText = RGB(150, 157, 168);
constexpr COLORREF kAccent = RGB(31, 104, 194);
constexpr COLORREF kOnAccent = RGB(255, 255, 255);
constexpr COLORREF kFace = RGB(238, 241, 245);
constexpr COLORREF kPressedFace = RGB(203, 220, 243);
constexpr COLORREF kDivider = RGB(205, 211, 220);
constexpr COLORREF kBorder = RGB(134, 144, 158);
constexpr COLORREF kTopBar = RGB(30, 45, 68);

// Each painter heeds the flags that mean something for its part.
struct State {
    bool disabled = false;
    bool focused = false;
    bool pressed = false;
    bool selected = false; // checked, current, or the default button
};

enum class Direction { Up, Down, Left, Right };

// Stock objects.
HFONT Font();
HFONT BoldFont();

// In screen pixels.
int LineWidth();      // of borders and dividers
int BarHeight();      // of the top bar and the menu bar
int ScrollBarWidth(); // also the length of its arrow buttons, and a drop-down button's width
int MarkSize();       // of a check box or a radio button
SIZE ButtonSize();    // of the push buttons that the platform places itself
int TextWidth(std::u16string_view text, HFONT font);
int TextHeight(HFONT font);

// Text on whatever lies beneath, in the context's font. `format` is that of DrawTextW.
void DrawLabel(HDC dc, const RECT& rect, std::u16string_view text, COLORREF color, UINT format);
void DrawFrame(HDC dc, const RECT& rect, COLORREF color, int thickness = LineWidth());
void DrawArrow(HDC dc, const RECT& rect, Direction direction, COLORREF color);
void DrawFocusMark(HDC dc, const RECT& rect);

// These have round corners, so the caller paints the background first. A mark is centred in `rect`.
void DrawPushButton(HDC dc, const RECT& rect, std::u16string_view text, State state);
void DrawCheckBox(HDC dc, const RECT& rect, State state);
void DrawRadioButton(HDC dc, const RECT& rect, State state);
void DrawErrorIcon(HDC dc, const RECT& rect);

// The outermost LineWidth() pixels of an edit field, a list or any other bordered window.
void DrawFieldBorder(HDC dc, const RECT& rect, State state);
void DrawPopupFrame(HDC dc, const RECT& rect);

// From here on a painter covers the whole of its rectangle.
void DrawDropDownButton(HDC dc, const RECT& rect, State state);

void DrawScrollArrow(HDC dc, const RECT& rect, Direction direction, State state);
void DrawScrollTrack(HDC dc, const RECT& rect);
void DrawScrollThumb(HDC dc, const RECT& rect, State state);

// Tabs hang from the page above them, or stand on the page below.
enum class TabSide { AbovePage, BelowPage };
struct TabLabel {
    std::u16string text;
    HICON icon = nullptr;
};
int TabWidth(const TabLabel& label, HFONT font);
void DrawTabStrip(HDC dc, const RECT& rect, TabSide side);
void DrawTab(HDC dc, const RECT& rect, const TabLabel& label, TabSide side, State state);

// With a divider on its left. `alignment` is DT_LEFT, DT_CENTER or DT_RIGHT.
void DrawHeaderItem(HDC dc, const RECT& rect, std::u16string_view text, UINT alignment);

// The bar on top of the screen, or the caption of a popup window.
RECT OkButtonRect(const RECT& topBar);
void DrawTopBar(HDC dc, const RECT& rect, std::u16string_view title, std::optional<State> okButton);

// The menu bar's buttons are drawn on its face.
void DrawMenuBarFace(HDC dc, const RECT& rect);
void DrawMenuBarButton(HDC dc, const RECT& rect, std::u16string_view text, State state);
void DrawMenuBarSeparator(HDC dc, const RECT& rect);
// Greys what has been drawn on a face.
void Fade(HDC dc, const RECT& rect);

enum class MenuMark { None, Tick, Dot };
int MenuItemWidth(std::u16string_view text);
void DrawMenuItem(HDC dc, const RECT& rect, std::u16string_view text, MenuMark mark,
                  bool hasSubmenu, State state);
void DrawMenuSeparator(HDC dc, const RECT& rect);

// A patch of colour, within a ring when selected. The caller paints the background first.
void DrawSwatch(HDC dc, const RECT& rect, COLORREF color, State state);

} // namespace platform::theme
