// The chooser draws all its controls itself: the games' rows, the buttons and the drop-downs' rows.
#include "appstate/configuration.h"
#include "gamefield/pictures.h"
#include "shell/chooser/select_solitaire_dlg.h"
#include "shell/chooser/select_solitaire_metrics.h"
#include "shell/chooser/strip.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kFocusFrame = RGB(0, 255, 0);

constexpr UINT kLeft = DT_VCENTER;
constexpr UINT kCentered = DT_VCENTER | DT_CENTER;

// A game's row is its name and then, at its right end, a slot for each of its pictures.
constexpr Length kTextMargin{2};
constexpr Length kFavoriteSlot{19, 27};
constexpr Length kCategorySlot{19, 27};
constexpr Length kSkillSlot{34, 42};
constexpr Length kDurationSlot{18, 22};
constexpr Length kSkillStarWidth{10};

// The room for the picture before a filter's value, on its button and in its drop-down.
constexpr Length kCategoryPictureRoom{20, 24};
constexpr Length kSkillPictureRoom{17, 21};
constexpr Length kDurationPictureRoom{15, 19};
constexpr Length kFilterButtonMargin{1, 5};
constexpr Length kDropDownIndent{0, 4};

// The buttons for the favourites.
constexpr Length kArrowIndent{6};
constexpr Length kArrowRoom{17};
constexpr Length kStarIndent{4};
constexpr Length kStarRoom{17};

constexpr int kFrameWidth = 1;
constexpr int kShortPictureDrop = 2; // the arrows and the reset picture are lower than a row

bool IsSelected(const DRAWITEMSTRUCT& item)
{
    return item.itemState & ODS_SELECTED;
}

// Sets the context's text and background colours along with the fill, so a Label or Name drawn on
// the returned strip matches it. Call it before any drawing on the item, which it would paint
// over.
Strip Fill(const DRAWITEMSTRUCT& item, bool highlighted)
{
    // Windows CE expects this flag on a system colour's index.
    const COLORREF background =
        highlighted ? GetSysColor(COLOR_HIGHLIGHT | SYS_COLOR_INDEX_FLAG) : kWhite;
    FillSolidRect(item.hDC, item.rcItem, background);
    SetBkColor(item.hDC, background);
    SetTextColor(item.hDC, highlighted ? kWhite : kBlack);
    return {item.hDC, item.rcItem};
}

// The part of a button that is as high as a row, with `margin` on either side.
Strip Face(const Strip& button, int margin)
{
    // At 96 dots per inch a button of 20 and a row of 15 give (20 - 15) / 2 = 2 pixels above and
    // below, so the face is 16 high.
    return button.Inset(margin, (SCALEY(kButtonHeight) - Down(kRowHeight)) / 2);
}

void DrawCategory(const Strip& strip, int category)
{
    // These two values have no picture and leave their room empty. The others count from 1, so the
    // pictures' ids must follow each other in the order of the categories.
    if (category != kAnyValue && category != kOtherCategory)
        strip.Picture(PictureId(IDB_CATEGORY_HIGH, IDB_CATEGORY_LOW) + category - 1);
}

void DrawSkill(const Strip& strip, int skill)
{
    if (skill == kAnyValue)
        strip.Label(u"All", kLeft);
    else
        strip.Picture(PictureId(IDB_SKILL_HIGH, IDB_SKILL_LOW) + skill - 1);
}

// In a slot that is as wide as the most stars.
void DrawCenteredSkill(const Strip& strip, int skill)
{
    // Each missing star moves the picture right by half a star: with stars of 10 pixels, two
    // missing ones give 10 * 2 / 2 = 10. "All" is not moved. A skill above kHighestSkill would
    // move the picture out of its slot to the left.
    const int missingStars = skill == kAnyValue ? 0 : kHighestSkill - skill;
    DrawSkill(strip.Indented(Across(kSkillStarWidth) * missingStars / 2), skill);
}

void DrawDuration(const Strip& strip, int duration)
{
    if (duration != kAnyValue)
        strip.Picture(PictureId(IDB_DURATION_HIGH, IDB_DURATION_LOW) + duration - 1);
}

void DrawFavoriteStar(const Strip& strip)
{
    strip.Picture(PictureId(IDB_FAVORITE_HIGH, IDB_FAVORITE_LOW));
}

void DrawGame(const Strip& row, const CatalogEntry& game, bool isFavorite)
{
    // The scaled widths add up to 19 + 19 + 34 + 18 = 90, the compact ones to 27 + 27 + 42 + 22 =
    // 118. A new slot must be added here as well as to the chain below, or the last picture runs
    // over the row's end.
    const int slotsWidth =
        Across(kFavoriteSlot) + Across(kCategorySlot) + Across(kSkillSlot) + Across(kDurationSlot);
    // The right indent keeps the name clear of the slots, and Name shortens it to what is left.
    row.Indented(Across(kTextMargin), Across(kTextMargin) + slotsWidth).Name(game.name.GetString());

    // Each of these strips begins at its own slot but reaches to the end of the row. That does no
    // harm, because a picture is placed by its top left corner alone.
    const Strip favorite = row.Last(slotsWidth);
    const Strip category = favorite.Indented(Across(kFavoriteSlot));
    const Strip skill = category.Indented(Across(kCategorySlot));
    const Strip duration = skill.Indented(Across(kSkillSlot));
    if (isFavorite)
        DrawFavoriteStar(favorite);
    DrawCategory(category, game.category);
    DrawCenteredSkill(skill, game.skill);
    DrawDuration(duration, game.duration);
}

void DrawFavoriteToggle(const Strip& button, bool offersTo)
{
    const Strip face = Face(button, SCALEX(kFrameWidth)).Indented(Across(kArrowIndent));
    // The star's strip is 17 + 4 = 21 wide, measured from the right end of the face. The arrow has
    // its 17 at the left, and the word is centred between the two.
    const int starWidth = Across(kStarRoom) + Across(kStarIndent);
    // Only the high-resolution configuration scales the drop; the other one moves the arrow by
    // plain pixels.
    face.Lowered(g_bHighResBuild ? SCALEY(kShortPictureDrop) : kShortPictureDrop)
        .Picture(offersTo ? PictureId(IDB_TO_FAVORITES_HIGH, IDB_TO_FAVORITES_LOW)
                          : PictureId(IDB_FROM_FAVORITES_HIGH, IDB_FROM_FAVORITES_LOW));
    face.Indented(Across(kArrowRoom), starWidth).Label(offersTo ? u"to" : u"from", kCentered);
    DrawFavoriteStar(face.Last(starWidth));
}

void DrawFavoritesSwitch(const Strip& button, bool isOn)
{
    // The text margin is added to the frame here because the label may need the whole width, and
    // would otherwise touch the frame.
    const Strip face = Face(button, SCALEX(kFrameWidth) + Across(kTextMargin));
    if (isOn)
        return face.Label(u"Close Favorites", kCentered);
    const Strip star = face.Indented(Across(kStarIndent));
    DrawFavoriteStar(star);
    star.Indented(Across(kStarRoom)).Label(u"Favorites", kCentered);
}

} // namespace

void CSelectSolitaireDlg::DrawItem(const DRAWITEMSTRUCT& item)
{
    // Must come before Fill and DrawGameRow, which leave their colours and font in the context.
    const ScopedContextState state(item.hDC);
    if (item.CtlID == IDC_GAME_LIST) {
        DrawGameRow(item);
    } else if (const DropDown* dropDown = DropDownWith(item.CtlID)) {
        // For a list the item's id is its row, and the control's id tells the column. Both are
        // needed, since the letters are spread over several lists.
        DrawDropDownRow(item, dropDown->ValueAt(item.CtlID, item.itemID));
    } else {
        // A button is never highlighted. Its frame alone shows the focus, and is drawn last so
        // that nothing on the face covers it.
        DrawButtonFace(item.CtlID, Fill(item, false));
        const COLORREF frame = item.itemState & ODS_FOCUS ? kFocusFrame : kBlack;
        DrawBevel(item.hDC, item.rcItem, frame, frame);
    }
}

void CSelectSolitaireDlg::DrawGameRow(const DRAWITEMSTRUCT& item) const
{
    // Chosen before anything is measured, because Name and Label test their width with the
    // context's current font. Without a list font the context keeps its own.
    if (m_listFont)
        SelectObject(item.hDC, m_listFont.get());
    // The placeholder row stands for no game, so it has to be caught before its data is used as an
    // index into m_catalog.
    if (static_cast<int>(item.itemData) == Placeholder())
        return Fill(item, false).Label(u"<no solitaires>", DT_CENTER);
    const CatalogEntry& game = m_catalog[item.itemData];
    DrawGame(Fill(item, IsSelected(item)), game, IsFavorite(game));
}

void CSelectSolitaireDlg::DrawDropDownRow(const DRAWITEMSTRUCT& item, int value)
{
    // Filling waits until the branch is known, because the letters decide on their highlight in
    // another way and must not be filled twice.
    const auto filledRow = [&] {
        return Fill(item, IsSelected(item)).Indented(Across(kDropDownIndent));
    };
    if (item.CtlID == IDC_CATEGORY_LIST) {
        const Strip row = filledRow();
        DrawCategory(row, value);
        row.Indented(Across(kCategoryPictureRoom)).Label(m_catLabels[value], kLeft);
    } else if (item.CtlID == IDC_SKILL_LIST) {
        // "All" and the stars share this extra margin, as there is no picture before them.
        DrawSkill(filledRow().Indented(Across(kTextMargin)), value);
    } else if (item.CtlID == IDC_DURATION_LIST) {
        const Strip row = filledRow();
        DrawDuration(row, value);
        row.Indented(Across(kDurationPictureRoom)).Label(m_timeLabels[value], kLeft);
    } else {
        // Every column has the same row selected.
        Fill(item, IsSelected(item) && GetFocus() == item.hwndItem)
            .Label(m_letterLabels[value], kCentered);
    }
}

void CSelectSolitaireDlg::DrawButtonFace(int id, const Strip& button) const
{
    // The skill's and duration's cases, like the category's, put the filter's own picture at the
    // left of this face and the chosen value after it, in the same room that the drop-down's rows
    // use.
    const Strip face = Face(button, Across(kFilterButtonMargin));
    switch (id) {
    case IDC_CATEGORY_BUTTON:
        face.Picture(PictureId(IDB_CATEGORY_FILTER_HIGH, IDB_CATEGORY_FILTER_LOW));
        return face.Indented(Across(kCategoryPictureRoom)).Label(m_catLabels[m_filterCat], kLeft);
    case IDC_SKILL_BUTTON:
        face.Picture(PictureId(IDB_SKILL_FILTER_HIGH, IDB_SKILL_FILTER_LOW));
        // The centring assumes that the rest of the button is about as wide as the most stars.
        return DrawCenteredSkill(face.Indented(Across(kSkillPictureRoom)), m_filterSkill);
    case IDC_DURATION_BUTTON:
        face.Picture(PictureId(IDB_DURATION_FILTER_HIGH, IDB_DURATION_FILTER_LOW));
        return face.Indented(Across(kDurationPictureRoom)).Label(m_timeLabels[m_filterTime], kLeft);
    case IDC_LETTER_BUTTON:
        // Uses the button up to its frame instead of the face, so that the label gets as much
        // width as possible on this narrow button.
        return button.Inset(SCALEX(kFrameWidth), SCALEY(kFrameWidth))
            .Label(m_letterLabels[m_filterLetter], kCentered);
    case IDC_RESET_FILTERS:
        // This picture's transparent colour is white, not the usual green.
        return face.Lowered(SCALEY(kShortPictureDrop))
            .Picture(PictureId(IDB_RESET_FILTERS_HIGH, IDB_RESET_FILTERS_LOW), kWhite);
    case IDC_TOGGLE_FAVORITE:
        // The state is kept by the dialog, so a change to it shows only once this button is
        // repainted.
        return DrawFavoriteToggle(button, m_favButtonState == FavoriteButton::OffersTo);
    case IDC_FAVORITES_ONLY:
        return DrawFavoritesSwitch(button, m_favOnly);
    }
}
