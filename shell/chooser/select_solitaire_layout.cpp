// Where the chooser's controls sit: a row of filter buttons, each under its hidden drop-down, then
// the game list, then the two buttons for the favourites.
#include "appstate/configuration.h"
#include "shell/chooser/select_solitaire_dlg.h"
#include "shell/chooser/select_solitaire_metrics.h"
#include "shell/framework/list_view.h"

#include <algorithm>

namespace {

constexpr Length kMargin{5}; // around the controls and between them

constexpr Length kSkillWidth{53, 65};
constexpr Length kDurationWidth{53, 70};
constexpr Length kLetterWidth{20, 28};
constexpr Length kResetWidth{13, 21};
constexpr Length kFavoritesWidth{90, 100};

constexpr Length kListBorder{1};
constexpr Length kScrollBarRoom{13, 19};
constexpr Length kScrollBarAndBorders{15, 19};
constexpr Length kLeastCategoriesWidth{71, 100};   // also under a button too narrow for its label
constexpr Length kScrollingCategoriesWidth{84, 0}; // with room for labels and scroll bar
constexpr Length kLetterColumnWidth{20};
constexpr int kHighResDropDownRowHeight = 31;

struct Span {
    int left;
    int width;
};

struct FilterRow {
    Span category;
    Span skill;
    Span duration;
    Span letter;
    Span reset;
};

// From right to left. The category takes the width that the others leave.
FilterRow LayOutFilters(int dialogWidth, int (*toPixels)(Length))
{
    const int margin = toPixels(kMargin);
    const auto leftOf = [=](int edge, Length width) {
        return Span{edge - margin - toPixels(width), toPixels(width)};
    };
    const Span reset = leftOf(dialogWidth, kResetWidth);
    const Span letter = leftOf(reset.left, kLetterWidth);
    const Span duration = leftOf(letter.left, kDurationWidth);
    const Span skill = leftOf(duration.left, kSkillWidth);
    return {{margin, skill.left - 2 * margin}, skill, duration, letter, reset};
}

// The low-resolution configuration never scales its drop-downs.
int ListPixels(Length length)
{
    if (g_bHighResBuild)
        return SCALEX(length.scaled);
    return IsIntermediateFontScale() ? length.compact : length.scaled;
}

int ListBorders()
{
    return 2 * ListPixels(kListBorder);
}

int FullHeight(int rows)
{
    const int rowHeight = g_bHighResBuild ? kHighResDropDownRowHeight : ListPixels(kRowHeight);
    return rows * rowHeight + ListBorders();
}

void PlaceWhole(ListView list, Span span, int rows)
{
    list.Place(span.left, ListPixels(kMargin), span.width, FullHeight(rows),
               span.width - ListBorders());
}

// A list that would reach below the dialog ends there instead, and has a scroll bar: beside its
// usual width, unless it has that much to spare.
void PlaceDropDown(ListView list, Span span, int rows, int dialogHeight, bool hasWidthToSpare)
{
    const int top = ListPixels(kMargin);
    const int room = dialogHeight - top;
    if (room >= FullHeight(rows))
        PlaceWhole(list, span, rows);
    else if (hasWidthToSpare)
        list.Place(span.left, top, span.width, room, span.width - ListPixels(kScrollBarAndBorders));
    else
        list.Place(span.left, top, span.width + ListPixels(kScrollBarRoom), room,
                   span.width - ListBorders());
}

} // namespace

void CSelectSolitaireDlg::OnSize(UINT nType, int cx, int cy, bool& bHandled)
{
    CFramedDialog::OnSize(nType, cx, cy, bHandled);
    PlaceControls({cx, cy});
    PlaceDropDowns({cx, cy});
    bHandled = true;
}

void CSelectSolitaireDlg::PlaceControls(SIZE client)
{
    const auto place = [this](int id, Span span, int top, int height = SCALEY(kButtonHeight)) {
        ::SetWindowPos(GetDlgItem(id), nullptr, span.left, top, span.width, height, SWP_NOZORDER);
    };
    const SIZE margin{Across(kMargin), Down(kMargin)};
    const FilterRow filters = LayOutFilters(client.cx, Across);
    place(IDC_CATEGORY_BUTTON, filters.category, margin.cy);
    place(IDC_SKILL_BUTTON, filters.skill, margin.cy);
    place(IDC_DURATION_BUTTON, filters.duration, margin.cy);
    place(IDC_LETTER_BUTTON, filters.letter, margin.cy);
    place(IDC_RESET_FILTERS, filters.reset, margin.cy);

    const int listTop = SCALEY(kButtonHeight) + 2 * margin.cy;
    const int listBottom = client.cy - listTop;
    place(IDC_GAME_LIST, {margin.cx, client.cx - 2 * margin.cx}, listTop, listBottom - listTop);

    const int width = Across(kFavoritesWidth);
    place(IDC_TOGGLE_FAVORITE, {margin.cx, width}, listBottom + margin.cy);
    place(IDC_FAVORITES_ONLY, {client.cx - margin.cx - width, width}, listBottom + margin.cy);
}

void CSelectSolitaireDlg::PlaceDropDowns(SIZE client)
{
    const auto place = [&](const DropDown& dropDown, Span span, bool hasWidthToSpare = false) {
        PlaceDropDown(Column(dropDown, 0), span, dropDown.Rows(), client.cy, hasWidthToSpare);
    };
    const auto& [category, skill, duration, letter] = m_dropDowns;
    const FilterRow filters = LayOutFilters(client.cx, ListPixels);
    const int categoriesWidth = std::max(filters.category.width, ListPixels(kLeastCategoriesWidth));
    place(category, {filters.category.left, categoriesWidth},
          categoriesWidth >= ListPixels(kScrollingCategoriesWidth));
    place(skill, filters.skill);
    place(duration, filters.duration);

    // The letters end at the right margin, and neighbouring columns share a border.
    const int width = ListPixels(kLetterColumnWidth);
    int left = client.cx - ListPixels(kMargin) - width;
    for (int column = letter.columns - 1; column >= 0; --column) {
        PlaceWhole(Column(letter, column), {left, width}, letter.Rows());
        left -= width - ListPixels(kListBorder);
    }
}
