// The chooser draws all its controls itself: the games' rows, the buttons and the drop-downs' rows.
#include "appstate/configuration.h"
#include "gamefield/pictures.h"
#include "shell/select_solitaire_dlg.h"
#include "shell/select_solitaire_metrics.h"
#include "window/drawing.h"

#include <string>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kPictureKey = RGB(0, 255, 0);
constexpr COLORREF kFocusFrame = RGB(0, 255, 0);

constexpr UINT kLeft = DT_VCENTER;
constexpr UINT kCentered = DT_VCENTER | DT_CENTER;

// A row or a button's face, drawn from left to right. Pictures hang from its top.
struct Strip {
    HDC dc;
    RECT area;

    // This and the next two give a changed copy, so calls can be chained and the original strip
    // used again.
    Strip Indented(int left, int right = 0) const
    {
        return {dc, {area.left + left, area.top, area.right - right, area.bottom}};
    }
    Strip Last(int width) const
    {
        return {dc, {area.right - width, area.top, area.right, area.bottom}};
    }
    Strip Lowered(int top) const
    {
        return {dc, {area.left, area.top + top, area.right, area.bottom}};
    }

    void Picture(UINT id, COLORREF key = kPictureKey) const
    {
        // Only the top left corner is passed on: the strip's right and bottom edges do not bound
        // the picture.
        DrawBitmapTransparent(dc, area.left, area.top, id, key);
    }

    bool Fits(const std::u16string& text) const
    {
        SIZE size{};
        // With a null count pointer the maximum extent of 0 is ignored, and the full width in the
        // currently selected font comes back.
        GetTextExtentExPointW(dc, text.c_str(), static_cast<int>(text.size()), 0, nullptr, nullptr,
                              &size);
        return size.cx <= area.right - area.left;
    }

    void Text(const std::u16string& text, UINT format) const
    {
        RECT box = area;
        DrawTextW(dc, text.c_str(), -1, &box, format);
    }
};

// Also leaves the matching background and text colours in the context. Text sets none itself, so
// this has to run before a strip's text is drawn.
Strip Fill(const DRAWITEMSTRUCT& item, bool highlighted)
{
    const COLORREF background =
        highlighted ? GetSysColor(COLOR_HIGHLIGHT | SYS_COLOR_INDEX_FLAG) : kWhite;
    FillSolidRect(item.hDC, item.rcItem, background);
    SetBkColor(item.hDC, background);
    SetTextColor(item.hDC, highlighted ? kWhite : kBlack);
    return {item.hDC, item.rcItem};
}

bool IsSelected(const DRAWITEMSTRUCT& item)
{
    return item.itemState & ODS_SELECTED;
}

void DrawCategory(const Strip& strip, int category)
{
    // The picture ids have to follow each other in the order of the categories, starting with
    // category 1. The two values excluded here have no picture.
    if (category != kAnyValue && category != kOtherCategory)
        strip.Picture(PictureId(IDB_CATEGORY_HIGH, IDB_CATEGORY_LOW) + category - 1);
}

void DrawSkill(const Strip& strip, int skill)
{
    if (skill == kAnyValue)
        strip.Text(u"All", kLeft);
    else
        strip.Picture(PictureId(IDB_SKILL_HIGH, IDB_SKILL_LOW) + skill - 1);
}

// In a slot that is as wide as the most stars.
void DrawCenteredSkill(const Strip& strip, int skill)
{
    constexpr int kStarWidth = 10;
    // Half of the missing width goes to the left. With one star missing and a star width of 10 the
    // indent is 10 * 1 / 2 = 5, with two it is 10. The text for any skill starts at the left edge.
    const int missingStars = skill == kAnyValue ? 0 : kHighestSkill - skill;
    DrawSkill(strip.Indented(Across(kStarWidth) * missingStars / 2), skill);
}

void DrawDuration(const Strip& strip, int duration)
{
    if (duration != kAnyValue)
        strip.Picture(PictureId(IDB_DURATION_HIGH, IDB_DURATION_LOW) + duration - 1);
}

void DrawStar(const Strip& strip)
{
    strip.Picture(PictureId(IDB_FAVORITE_HIGH, IDB_FAVORITE_LOW));
}

// On a narrow screen the longest label needs a smaller font.
void DrawCategoryLabel(const Strip& strip, int category)
{
    const Strip box = strip.Indented(Across(20, 24));
    const WCHAR* const label = kCategoryLabels[category];
    if (box.Fits(label))
        return box.Text(label, kLeft);
    // Declared before the selection, so it is destroyed after it: a font must not be deleted while
    // a device context still has it selected.
    const OwnedFont smaller(GetFont(FW_NORMAL, -10, u"Tahoma", FALSE, FALSE, FALSE));
    const ScopedSelection selection(box.dc, smaller.get());
    box.Text(label, kLeft);
}

void DrawDurationLabel(const Strip& strip, int duration)
{
    strip.Indented(Across(15, 19)).Text(kDurationLabels[duration], kLeft);
}

void DrawLetter(const Strip& strip, int letter)
{
    // Letters count from 1, so 3 becomes u'A' + 3 - 1, which is C.
    strip.Text(letter == kAnyValue ? u"All" : std::u16string(1, u'A' + letter - 1), kCentered);
}

void DrawName(const Strip& strip, std::u16string name)
{
    std::u16string shown = name;
    // Drops one character at a time and measures again with the ellipsis: "Klondike" becomes
    // "Klondik…", then "Klondi…". The check for an empty name ends the loop in a strip too narrow
    // for anything, where the ellipsis alone remains. A name that fits is drawn unchanged.
    while (!name.empty() && !strip.Fits(shown)) {
        name.pop_back();
        shown = name + u'…';
    }
    strip.Text(shown, kLeft);
}

// The box within a button's frame, with `margin` on either side.
Strip Face(const DRAWITEMSTRUCT& button, int margin)
{
    // At an intermediate font scale the button grows but its pictures do not, so the plain row
    // height is taken from the scaled button height: a button 27 high gets (27 - 15) / 2 = 6 above
    // and below. Elsewhere both are scaled, and unscaled lengths give (20 - 15) / 2 = 2.
    const int padding = IsIntermediateFontScale() ? (SCALEY(kButtonHeight) - kRowHeight) / 2
                                                  : SCALEY(kButtonHeight - kRowHeight) / 2;
    RECT box = button.rcItem;
    InflateRect(&box, -margin, -padding);
    return {button.hDC, box};
}

void DrawFavoriteToggle(const DRAWITEMSTRUCT& button, bool offersTo)
{
    const Strip face = Face(button, SCALEX(1)).Indented(Across(6));
    face.Lowered(g_bHighResBuild ? SCALEY(2) : 2)
        .Picture(offersTo ? PictureId(IDB_TO_FAVORITES_HIGH, IDB_TO_FAVORITES_LOW)
                          : PictureId(IDB_FROM_FAVORITES_HIGH, IDB_FROM_FAVORITES_LOW));
    // The word is centred between the two pictures: 17 are kept for the one before it and 21 for
    // the star, which takes exactly that width at the end.
    face.Indented(Across(17), Across(21)).Text(offersTo ? u"to" : u"from", kCentered);
    DrawStar(face.Last(Across(21)));
}

void DrawFavoritesSwitch(const DRAWITEMSTRUCT& button, bool isOn)
{
    const Strip face = Face(button, SCALEX(1) + Across(2));
    if (isOn)
        return face.Text(u"Close Favorites", kCentered);
    DrawStar(face.Indented(Across(4)));
    face.Indented(Across(4) + Across(17)).Text(u"Favorites", kCentered);
}

void DrawDropDownRow(const DRAWITEMSTRUCT& item, int value)
{
    const int indent = Across(0, 4);
    if (item.CtlID == IDC_CATEGORY_LIST) {
        const Strip row = Fill(item, IsSelected(item)).Indented(indent);
        DrawCategory(row, value);
        DrawCategoryLabel(row, value);
    } else if (item.CtlID == IDC_SKILL_LIST) {
        DrawSkill(Fill(item, IsSelected(item)).Indented(indent + Across(2)), value);
    } else if (item.CtlID == IDC_DURATION_LIST) {
        const Strip row = Fill(item, IsSelected(item)).Indented(indent);
        DrawDuration(row, value);
        DrawDurationLabel(row, value);
    } else {
        // Each column of letters is a list with a selected row of its own. Without the focus test,
        // rows in several columns could be highlighted at once.
        DrawLetter(Fill(item, IsSelected(item) && GetFocus() == item.hwndItem), value);
    }
}

} // namespace

void CSelectSolitaireDlg::DrawItem(const DRAWITEMSTRUCT& item)
{
    // Has to outlive all the drawing below, which leaves colours, and for a game's row a font, set
    // in the context.
    const ScopedContextState state(item.hDC);
    if (item.CtlID == IDC_GAME_LIST) {
        DrawGameRow(item);
    } else if (const DropDown* dropDown = DropDownWith(item.CtlID)) {
        // The row alone does not tell the value, since the letters' columns are separate lists of
        // one drop-down; the control's id tells which column it is.
        DrawDropDownRow(item, dropDown->ValueAt(item.CtlID, item.itemID));
    } else {
        Fill(item, false);
        DrawButtonFace(item);
        const COLORREF frame = item.itemState & ODS_FOCUS ? kFocusFrame : kBlack;
        // Comes after the fill and the face, which would otherwise paint over it. One colour for
        // both sides gives a plain frame.
        DrawBevel(item.hDC, item.rcItem, frame, frame);
    }
}

void CSelectSolitaireDlg::DrawGameRow(const DRAWITEMSTRUCT& item) const
{
    if (m_listFont)
        SelectObject(item.hDC, m_listFont.get());
    // Has to be checked before the catalogue is indexed, because this row stands for no entry.
    if (static_cast<int>(item.itemData) == Placeholder())
        return Fill(item, false).Text(u"<no solitaires>", DT_CENTER);

    const CatalogEntry& entry = m_catalog[item.itemData];
    const Strip row = Fill(item, IsSelected(item));
    // The font is already selected here, as the name is measured with it. The name stops 92 before
    // the right edge and the pictures start at 90, which leaves a gap of 2; the compact numbers do
    // the same.
    DrawName(row.Indented(Across(2), Across(92, 120)), entry.name.GetString());

    const Strip pictures = row.Last(Across(90, 118));
    const int slot = Across(19, 27);
    if (IsFavorite(entry))
        DrawStar(pictures);
    // Every picture has a fixed place, so the columns line up even where a game has no star or
    // category picture. From the start of the pictures these are 0, 19, 38 and 38 + 34 = 72, or 0,
    // 27, 54 and 96 in compact pixels.
    DrawCategory(pictures.Indented(slot), entry.category);
    DrawCenteredSkill(pictures.Indented(2 * slot), entry.skill);
    DrawDuration(pictures.Indented(2 * slot + Across(34, 42)), entry.duration);
}

void CSelectSolitaireDlg::DrawButtonFace(const DRAWITEMSTRUCT& item) const
{
    const Strip face = Face(item, Across(1, 5));
    switch (item.CtlID) {
    case IDC_CATEGORY_BUTTON:
        face.Picture(PictureId(IDB_CATEGORY_FILTER_HIGH, IDB_CATEGORY_FILTER_LOW));
        return DrawCategoryLabel(face, m_filterCat);
    case IDC_SKILL_BUTTON:
        face.Picture(PictureId(IDB_SKILL_FILTER_HIGH, IDB_SKILL_FILTER_LOW));
        return DrawCenteredSkill(face.Indented(Across(17, 21)), m_filterSkill);
    case IDC_DURATION_BUTTON:
        face.Picture(PictureId(IDB_DURATION_FILTER_HIGH, IDB_DURATION_FILTER_LOW));
        return DrawDurationLabel(face, m_filterTime);
    case IDC_LETTER_BUTTON:
        // Takes a face with a narrower margin than the common one, which is 5 pixels at an
        // intermediate font scale.
        return DrawLetter(Face(item, SCALEX(1)), m_filterLetter);
    case IDC_RESET_FILTERS:
        return face.Lowered(SCALEY(2)).Picture(
            PictureId(IDB_RESET_FILTERS_HIGH, IDB_RESET_FILTERS_LOW), kWhite);
    case IDC_TOGGLE_FAVORITE:
        return DrawFavoriteToggle(item, m_favButtonState == FavoriteButton::OffersTo);
    case IDC_FAVORITES_ONLY:
        return DrawFavoritesSwitch(item, m_favOnly);
    }
}
