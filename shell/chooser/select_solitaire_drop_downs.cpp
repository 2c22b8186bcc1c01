// The chooser's filter drop-downs: hidden list views that show over the other controls.
#include "shell/chooser/select_solitaire_dlg.h"
#include "shell/framework/list_view.h"

#include <algorithm>

LRESULT CSelectSolitaireDlg::OnNotify(int idCtrl, NMHDR* pnmh, bool& bHandled)
{
    // TRUE claims the gesture for whichever control sent it, so this comes before the search for a
    // drop-down.
    if (pnmh->code == NM_RECOGNIZEGESTURE) {
        bHandled = true;
        return TRUE;
    }
    DropDown* const dropDown = DropDownWith(idCtrl);
    if (!dropDown)
        return 0;

    if (pnmh->code == NM_CLICK || pnmh->code == NM_RETURN) {
        TakeAnswer(*dropDown, idCtrl);
        bHandled = true;
    } else if (pnmh->code == NM_KILLFOCUS && dropDown->columns == 1) {
        // Only a single column closes when it loses the focus: with several, the focus may just be
        // moving to a neighbouring column. The focus already has a new place here, so it is not
        // sent back to the button.
        Close(*dropDown);
        bHandled = true;
    } else if (pnmh->code == LVN_KEYDOWN && dropDown->columns > 1) {
        // The return value stays 0 even for a handled key, which leaves the list to move its own
        // selection.
        bHandled =
            KeepColumnsInStep(*dropDown, idCtrl, reinterpret_cast<NMLVKEYDOWN*>(pnmh)->wVKey);
    }
    return 0;
}

void CSelectSolitaireDlg::OnLButtonDown(UINT, POINT, bool&)
{
    CloseOpenDropDown();
}

// Esc leaves an open drop-down before it leaves the dialog.
void CSelectSolitaireDlg::OnCancelQuery(bool& proceed)
{
    // A negative state means that the key is down. A cancel that comes without Esc leaves
    // `proceed` as it was.
    if (GetKeyState(VK_ESCAPE) < 0)
        proceed = !CloseOpenDropDown();
}

CSelectSolitaireDlg::DropDown* CSelectSolitaireDlg::DropDownWith(int listId)
{
    const auto found = std::ranges::find_if(
        m_dropDowns, [=](const DropDown& dropDown) { return dropDown.Has(listId); });
    // The pointer leads into m_dropDowns itself, so callers change the real entry through it.
    return found == m_dropDowns.end() ? nullptr : &*found;
}

ListView CSelectSolitaireDlg::Column(const DropDown& dropDown, int column) const
{
    return ListView(GetDlgItem(dropDown.firstListId + column));
}

void CSelectSolitaireDlg::PrepareDropDown(const DropDown& dropDown)
{
    for (int column = 0; column < dropDown.columns; ++column) {
        const ListView list = Column(dropDown, column);
        list.InsertCenteredColumn(0, u"", 0); // the layout gives it its width
        // The rows get no text, since DrawDropDownRow paints it from the row's value.
        for (int row = 0; row < dropDown.Rows(); ++row)
            list.InsertRow(row);
    }
}

void CSelectSolitaireDlg::Open(DropDown& dropDown)
{
    // Values run down the first column and then on into the next. With 9 rows, value 13 is row 13
    // % 9 = 4 of column 13 / 9 = 1. Row 4 is selected in every column, and the focus alone tells
    // which one counts.
    const int value = *dropDown.filter;
    // Each window goes on top of those before it, so going backwards leaves the first column
    // uppermost.
    for (int column = dropDown.columns - 1; column >= 0; --column) {
        const ListView list = Column(dropDown, column);
        list.SelectOnly(value % dropDown.Rows());
        ::SetWindowPos(list.Window(), HWND_TOP, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    }
    ::SetFocus(Column(dropDown, value / dropDown.Rows()).Window());
    dropDown.isOpen = true;
}

void CSelectSolitaireDlg::Close(DropDown& dropDown)
{
    dropDown.isOpen = false;
    for (int column = 0; column < dropDown.columns; ++column)
        ::ShowWindow(Column(dropDown, column).Window(), SW_HIDE);
}

bool CSelectSolitaireDlg::CloseOpenDropDown()
{
    const auto open = std::ranges::find(m_dropDowns, true, &DropDown::isOpen);
    if (open == m_dropDowns.end())
        return false;
    ReturnToButton(*open);
    return true;
}

void CSelectSolitaireDlg::ReturnToButton(DropDown& dropDown)
{
    ::SetFocus(GetDlgItem(dropDown.buttonId));
    // For a single column the focus change has already led to Close through OnNotify, and a second
    // call changes nothing. Several columns are closed only here.
    Close(dropDown);
}

void CSelectSolitaireDlg::TakeAnswer(DropDown& dropDown, int listId)
{
    const int row = ListView(GetDlgItem(listId)).SelectionMark();
    // Without a marked row this is worked out from -1, but the check of `row` below keeps it from
    // being used.
    const int value = dropDown.ValueAt(listId, row);
    ReturnToButton(dropDown);
    if (row >= 0 && value != *dropDown.filter) {
        *dropDown.filter = value;
        Repaint(dropDown.buttonId);
        RequestRefill();
    }
}

// The column that has the key moves its own selection afterwards.
bool CSelectSolitaireDlg::KeepColumnsInStep(const DropDown& dropDown, int listId, UINT key)
{
    if (key != VK_UP && key != VK_DOWN)
        return false;
    const int step = key == VK_UP ? -1 : 1;
    // With 9 rows, Down on row 8 stays at 8 and Up on row 0 stays at 0. If no row is marked, Down
    // gives -1 + 1 = 0.
    const int row =
        std::clamp(ListView(GetDlgItem(listId)).SelectionMark() + step, 0, dropDown.Rows() - 1);
    for (int otherId = dropDown.firstListId; dropDown.Has(otherId); ++otherId) {
        if (otherId != listId)
            ListView(GetDlgItem(otherId)).SelectOnly(row);
    }
    return true;
}
