// Where the chooser's controls sit. The category button takes the width that the others leave.
#include "appstate/configuration.h"
#include "shell/list_view.h"
#include "shell/select_solitaire_dlg.h"
#include "shell/select_solitaire_metrics.h"

namespace {

constexpr int kMargin = 5;

// The drop-downs are laid out in plain pixels in the low-resolution configuration.
int ListUnits(int length)
{
    // The high-resolution configuration scales every length, so callers pass the same unscaled
    // number for both.
    return g_bHighResBuild ? SCALEX(length) : length;
}

int ListUnits(int length, int compactPixels)
{
    return !g_bHighResBuild && IsIntermediateFontScale() ? compactPixels : ListUnits(length);
}

int ListBorders()
{
    return ListUnits(2);
}

int FullHeight(int rows)
{
    // The row height is in final pixels and is not scaled again: ten low-resolution rows take 2 +
    // 10 * 15 = 152.
    return ListBorders() + rows * (g_bHighResBuild ? 31 : kRowHeight);
}

// A drop-down that would reach below the dialog ends there instead, and has room for a scroll bar.
struct DropDownWidths {
    int list;
    int scrollingList;
    int scrollingColumn;
};

void PlaceDropDown(HWND window, int x, const DropDownWidths& widths, int rows, int dialogHeight)
{
    const ListView list(window);
    const int top = ListUnits(kMargin);
    // Twenty low-resolution rows want 302 pixels from y = 5. In a dialog 268 high the list gets
    // 268 - 5 = 263 and the scrolling widths.
    if (dialogHeight < top + FullHeight(rows))
        list.Place(x, top, widths.scrollingList, dialogHeight - top, widths.scrollingColumn);
    else
        list.Place(x, top, widths.list, FullHeight(rows), widths.list - ListBorders());
}

DropDownWidths CategoryWidths(int dialogWidth)
{
    const int width = dialogWidth - ListUnits(169, 214);
    // In plain pixels a dialog 240 wide gives 240 - 169 = 71, below 84, so a scrolling list widens
    // to 240 - 156 = 84. Its column is then 84 - 15 = 69, the same as the 71 - 2 of a list without
    // a scroll bar.
    const bool isCramped = width < ListUnits(84);
    const int scrollingWidth = isCramped ? dialogWidth - ListUnits(156, 214) : width;
    return {width, scrollingWidth, scrollingWidth - ListUnits(15, 19)};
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
    // SWP_NOZORDER makes the null window be ignored; without it each control would move to the top
    // of the z-order.
    const auto place = [this](int id, int x, int y, int width, int height = SCALEY(kButtonHeight)) {
        ::SetWindowPos(GetDlgItem(id), nullptr, x, y, width, height, SWP_NOZORDER);
    };
    const auto [width, height] = client;
    const int left = Across(kMargin);
    const int top = Down(kMargin);
    // Offsets count back from the right edge and leave 5 between neighbours: this button ends at 5
    // - 169 = -164 and the next starts at -159. A new width for one button means new offsets for
    // those to its left, in both sets of numbers.
    place(IDC_CATEGORY_BUTTON, left, top, width - Across(169, 214));
    place(IDC_SKILL_BUTTON, width - Across(159, 204), top, Across(53, 65));
    place(IDC_DURATION_BUTTON, width - Across(101, 134), top, Across(53, 70));
    place(IDC_LETTER_BUTTON, width - Across(43, 59), top, Across(20, 28));
    place(IDC_RESET_FILTERS, width - Across(18, 26), top, Across(13, 21));

    const int buttonRow = SCALEY(kButtonHeight) + 2 * top;
    place(IDC_GAME_LIST, left, buttonRow, width - 2 * left, height - 2 * buttonRow);

    // With a button height of 20 and margins of 5 a button row is 30 high, so these buttons start
    // 25 above the bottom edge and end 5 above it.
    const int lowerTop = height - buttonRow + top;
    place(IDC_TOGGLE_FAVORITE, left, lowerTop, Across(90, 100));
    place(IDC_FAVORITES_ONLY, width - Across(95, 105), lowerTop, Across(90, 100));
}

void CSelectSolitaireDlg::PlaceDropDowns(SIZE client)
{
    const auto& [category, skill, duration, letter] = m_dropDowns;
    const auto place = [&](const DropDown& dropDown, int x, const DropDownWidths& widths) {
        PlaceDropDown(GetDlgItem(dropDown.firstListId), x, widths, dropDown.rows, client.cy);
    };
    place(category, ListUnits(kMargin), CategoryWidths(client.cx));
    place(skill, client.cx - ListUnits(159, 204),
          {ListUnits(53, 65), ListUnits(66, 84), ListUnits(51, 63)});
    place(duration, client.cx - ListUnits(101, 134),
          {ListUnits(53, 70), ListUnits(66, 89), ListUnits(51, 68)});

    // Neighbouring columns share a border.
    for (int column = 0; column < letter.columns; ++column) {
        // Column 0 reaches from 63 to 43 before the right edge and column 1 starts at 44, hence
        // the step of 19 for a width of 20. The columns' control ids have to be consecutive.
        ListView(GetDlgItem(letter.firstListId + column))
            .Place(client.cx - ListUnits(63 - 19 * column), ListUnits(kMargin), ListUnits(20),
                   FullHeight(letter.rows), ListUnits(18));
    }
}
