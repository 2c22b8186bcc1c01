/*
 * Loads the table when the dialog is constructed, fills a two-column list from it and fits that
 * list to each new size of the dialog. The height decides whether all rows show or the list
 * scrolls, and this in turn decides the width left for the names. Clearing the table also closes
 * the dialog, so the list is never filled a second time.
 */
#include "shell/dialogs/best_times_dlg.h"

#include "appstate/configuration.h"
#include "appstate/play_time.h"
#include "resources/resource.h"
#include "shell/framework/list_view.h"
#include "shell/texts.h"
#include "window/scaling.h"

namespace {

enum Column { kNameColumn, kTimeColumn };

// At 96 dots per inch.
constexpr int kMargin = 5;
constexpr int kFirstNameWidth = 140;
constexpr int kTimeWidth = 40;
constexpr int kBesideColumns = 13; // the dialog's margins and the list's border
constexpr int kBesideScrollingColumns = 25;

// Of the header and all rows, in pixels.
constexpr int kHighResFullHeight = 312;
constexpr int kLowResFullHeight = 161;
constexpr int kCompactFullHeight = 207;

// The last field is what the dialog's width loses to margins, border and any scroll bar before the
// two columns share the rest.
struct ListLayout {
    int top;
    int height;
    int widthBesideColumns;
};

// The list shows all its rows where there is room, and otherwise fills the dialog and scrolls.
ListLayout LayoutFor(int dialogHeight)
{
    const int fullHeight = g_bHighResBuild ? kHighResFullHeight : kLowResFullHeight;
    // In the low-resolution configuration at 96 dots per inch this takes 10 + 161 = 171 pixels.
    const bool hasRoom = dialogHeight >= SCALEY(2 * kMargin) + fullHeight;

    if (!IsIntermediateFontScale()) {
        return hasRoom ? ListLayout{SCALEY(kMargin), fullHeight, SCALEX(kBesideColumns)}
                       : ListLayout{SCALEY(kMargin), dialogHeight - SCALEY(2 * kMargin),
                                    SCALEX(kBesideScrollingColumns)};
    }
    // The compact list is taller and needs 10 + 207 = 217 pixels, so its own height is tested too.
    return hasRoom && dialogHeight >= 2 * kMargin + kCompactFullHeight
               ? ListLayout{kMargin, kCompactFullHeight, SCALEX(kBesideColumns) - 1}
               : ListLayout{kMargin, dialogHeight - 2 * kMargin, SCALEX(kBesideScrollingColumns)};
}

} // namespace

CBestTimesDlg::CBestTimesDlg() : CFramedDialog(IDD_BEST_TIMES, IDS_BEST_TIMES, IDR_CLOSE_CLEAR_BAR)
{
    LoadBestTimes(m_table);
}

int CBestTimesDlg::OnInitDialog()
{
    CFramedDialog::OnInitDialog();
    FillList();
    return FALSE;
}

int CBestTimesDlg::OnCommand(WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    if (LOWORD(wParam) != IDM_CLEAR)
        return CFramedDialog::OnCommand(wParam, lParam, bHandled);
    if (ShowMessage(m_hWnd, IDS_CLEAR_BEST_TIMES, IDS_CONFIRMATION, MB_YESNO) == IDYES) {
        ClearBestTimes(m_table);
        // The rows still show the old times at this point, and closing saves refilling them.
        EndDialog(0);
    }
    // Also after a "no", so that the command goes no further.
    bHandled = true;
    return 0;
}

LRESULT CBestTimesDlg::OnNotify(int, NMHDR* pnmh, bool& bHandled)
{
    // The answer is the same as the flag: TRUE claims the gesture, and 0 goes with anything else.
    bHandled = pnmh->code == NM_RECOGNIZEGESTURE;
    return bHandled;
}

void CBestTimesDlg::OnSize(UINT nType, int cx, int cy, bool& bHandled)
{
    CFramedDialog::OnSize(nType, cx, cy, bHandled);
    bHandled = true;

    const ListView list(GetDlgItem(IDC_BEST_TIMES));
    const ListLayout layout = LayoutFor(cy);
    // The name column takes what remains. At 96 dots per inch, a dialog 240 wide without a scroll
    // bar and with a time column of 40 leaves 240 - 13 - 40 = 187.
    list.Place(SCALEX(kMargin), layout.top, cx - SCALEX(2 * kMargin), layout.height,
               cx - layout.widthBesideColumns - list.ColumnWidth(kTimeColumn));
}

void CBestTimesDlg::FillList()
{
    const ListView list(GetDlgItem(IDC_BEST_TIMES));
    list.InsertCenteredColumn(kNameColumn, u"Name", SCALEX(kFirstNameWidth));
    list.InsertCenteredColumn(kTimeColumn, u"Time", SCALEX(kTimeWidth));

    constexpr const WCHAR* kBlank = u"---";
    for (int row = 0; const BestTimeEntry& entry : m_table) {
        list.InsertRow(row);
        // An empty entry keeps its row and shows dashes in both columns.
        list.SetText(row, kNameColumn, entry.IsEmpty() ? kBlank : entry.name.data());
        list.SetText(row, kTimeColumn,
                     entry.IsEmpty() ? kBlank : MinutesAndSeconds(entry.time).GetString());
        ++row;
    }
}
