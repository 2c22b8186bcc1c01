/*
 * Wraps list view messages around a window handle that it does not own. Rows are inserted empty
 * and get their texts cell by cell through SetText.
 */
#include "shell/framework/list_view.h"

void ListView::InsertCenteredColumn(int column, const WCHAR* title, int width) const
{
    const LVCOLUMNW description{.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT,
                                .fmt = LVCFMT_CENTER,
                                .cx = width,
                                .pszText = title};
    SendMessageW(m_window, LVM_INSERTCOLUMNW, column, ToParam(&description));
}

int ListView::ColumnWidth(int column) const
{
    return static_cast<int>(SendMessageW(m_window, LVM_GETCOLUMNWIDTH, column, 0));
}

void ListView::InsertRow(int row) const
{
    // The mask stays 0, so the row starts without text.
    const LVITEMW item{.iItem = row};
    SendMessageW(m_window, LVM_INSERTITEMW, 0, ToParam(&item));
}

void ListView::SetText(int row, int column, std::u16string text) const
{
    // The by-value string gives the writable pointer that LVITEMW asks for, and it outlives the
    // synchronous send.
    const LVITEMW item{.iSubItem = column, .pszText = text.data()};
    SendMessageW(m_window, LVM_SETITEMTEXTW, row, ToParam(&item));
}

void ListView::SelectOnly(int row) const
{
    constexpr int kEveryRow = -1;
    LVITEMW item{.stateMask = LVIS_SELECTED | LVIS_FOCUSED};
    // With the state still 0, this clears selection and focus in all rows, before the second
    // message sets both on one.
    SendMessageW(m_window, LVM_SETITEMSTATE, kEveryRow, ToParam(&item));
    item.state = item.stateMask;
    SendMessageW(m_window, LVM_SETITEMSTATE, row, ToParam(&item));
}

int ListView::SelectionMark() const
{
    return static_cast<int>(SendMessageW(m_window, LVM_GETSELECTIONMARK, 0, 0));
}

void ListView::Place(int x, int y, int width, int height, int firstColumnWidth) const
{
    SetWindowPos(m_window, nullptr, x, y, width, height, SWP_NOZORDER);
    // Only the first column changes its width.
    SendMessageW(m_window, LVM_SETCOLUMNWIDTH, 0, firstColumnWidth);
}
