/*
 * Answers the LVM_ messages with rows kept here and columns kept in a Header, a child window made
 * in OnCreate and used from then on without a check. A row holds just the cells that were set, by
 * column number, so painting walks the header's columns and asks CellText for each. RowList looks
 * after selection and scrolling. Keys, clicks and the loss of focus are reported as notifications.
 */
#include "platform/controls/list_view.h"

#include "platform/controls/dialogs/dialog_navigation.h"
#include "platform/controls/window_queries.h"
#include "platform/gdi/rect.h"
#include "platform/kernel/environment.h"
#include "platform/kernel/text.h"
#include "platform/windows/text_buffer.h"

namespace platform {
namespace {

constexpr int kEveryRow = -1;

// At 96 dots per inch.
constexpr int kTextLineHeight = 13;
constexpr int kSmallIconHeight = 16;

// Programs size their lists for these heights: a line of text and a pixel, or a small icon less
// one, which come to 14 and 15 pixels at 96 dots per inch and to 27 and 31 at 192.
int TextRowHeight()
{
    return ScaledDown(kTextLineHeight) + 1;
}

int OwnerDrawnRowHeight()
{
    return ScaledDown(kSmallIconHeight) - 1;
}

} // namespace

LRESULT ListView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto row = static_cast<int>(wParam);
    // Valid only in the cases that use it; in others lParam holds something else, such as a width
    // or a pointer to a rectangle.
    const auto* const item = FromParam<const LVITEMW*>(lParam);
    switch (message) {
    case LVM_INSERTCOLUMNW:
        return InsertColumn(wParam, *FromParam<const LVCOLUMNW*>(lParam));
    case LVM_GETCOLUMNWIDTH:
        return m_header->IsColumn(wParam) ? m_header->Columns()[wParam].width : 0;
    case LVM_SETCOLUMNWIDTH:
        // The cast drops the high word and keeps the sign, so a negative width stays negative
        // until Header::SetWidth raises it to 0.
        return SetColumnWidth(wParam, static_cast<SHORT>(lParam));
    case LVM_INSERTITEMW:
        return InsertRow(*item);
    case LVM_GETITEMTEXTW:
        // A row or cell that does not exist reads as empty text, so the index needs no check here.
        return CopyToBuffer(CellText(row, item->iSubItem), item->pszText, item->cchTextMax);
    case LVM_SETITEMTEXTW:
        return SetCellText(row, *item);
    case LVM_SETITEMSTATE:
        return SetRowState(row, *item);
    case LVM_GETSELECTIONMARK:
        return Selection();
    case LVM_GETITEMRECT:
        return GetRowRect(row, *FromParam<RECT*>(lParam));
    case LVM_ENSUREVISIBLE:
        ScrollIntoView(row);
        return IsRow(row);
    default:
        return RowList::HandleMessage(message, wParam, lParam);
    }
}

void ListView::OnCreate()
{
    // A list without a header row still gets the window, only hidden, because the widths and
    // alignments of its columns live there.
    const DWORD visibility = Style() & LVS_NOCOLUMNHEADER ? 0 : WS_VISIBLE;
    m_header = std::make_shared<Header>();
    m_header->Create(0, WS_CHILD | visibility, {}, Handle());
}

// The owner is asked at every change of size, since a dialog's procedure may not yet be listening
// when its controls are created.
void ListView::OnLayoutChanged()
{
    MoveWindow(m_header->Handle(), 0, 0, ClientRect().right, Header::Height(), TRUE);
    SetRowHeight(IsOwnerDrawn() ? MeasureByOwner(ODT_LISTVIEW, OwnerDrawnRowHeight())
                                : TextRowHeight());
}

void ListView::OnFocusChanged(bool focused)
{
    if (!focused)
        SendNotification(NM_KILLFOCUS);
}

void ListView::OnKeyDown(UINT key)
{
    NMLVKEYDOWN notification{.wVKey = LOWORD(key)};
    // Only hdr is passed, but whoever gets LVN_KEYDOWN reads wVKey from the structure around it,
    // so the whole of it has to exist during the call. It is sent before SelectByKey, while the
    // selection is still the old one.
    SendNotification(LVN_KEYDOWN, notification.hdr);
    if (key != VK_RETURN) {
        SelectByKey(key);
        return;
    }
    SendNotification(NM_RETURN);
    // No answer tells whether the parent used the key, but one that closes the list has.
    if (HasFocus())
        ChooseDefaultCommand(Handle());
}

void ListView::OnRelease(POINT point)
{
    RowList::OnRelease(point);
    // The click is reported after RowList has dealt with the release. Letting go over the header
    // or outside the window does not count.
    if (Contains(RowArea(), point))
        SendNotification(NM_CLICK);
}

RECT ListView::RowArea() const
{
    RECT area = ClientRect();
    // This reads the header's own style, which stays the same while the list or its dialog is
    // hidden, so the rows do not shift when they are shown.
    if (HasStyle(m_header->Handle(), WS_VISIBLE))
        area.top = Header::Height();
    return area;
}

void ListView::PaintRowText(HDC dc, int row, const RECT& rect, COLORREF color) const
{
    POINT corner = TopLeft(rect);
    // index counts along with the columns and goes up in the call to CellText. Each cell starts
    // where the last one ended: widths of 100 and 60 from 0 give 0 to 100 and 100 to 160.
    for (int index = 0; const Header::Column& column : m_header->Columns()) {
        const RECT cell = RectAt(corner, {column.width, Height(rect)});
        theme::DrawLabel(dc, Inset(cell, TextPadding(), 0), CellText(row, index++), color,
                         kPlainLine | DT_END_ELLIPSIS | column.alignment);
        corner.x = cell.right;
    }
}

int ListView::InsertColumn(WPARAM index, const LVCOLUMNW& column)
{
    // A field of the column counts only if its mask bit is set, as the program need not have
    // filled in the others. Any format but LVCFMT_CENTER is aligned left.
    const bool centred = column.mask & LVCF_FMT && column.fmt == LVCFMT_CENTER;
    Invalidate();
    return m_header->Insert(
        index,
        {.title = std::u16string(column.mask & LVCF_TEXT ? TextOrEmpty(column.pszText) : u""),
         .width = column.mask & LVCF_WIDTH ? column.cx : 0,
         .alignment = centred ? DT_CENTER : DT_LEFT});
}

bool ListView::SetColumnWidth(WPARAM index, int width)
{
    if (!m_header->IsColumn(index))
        return false;
    m_header->SetWidth(index, width);
    Invalidate();
    return true;
}

int ListView::InsertRow(const LVITEMW& item)
{
    // Negative indexes are refused before the minimum below, which deals only with those beyond
    // the end: 10 in a list of 3 rows becomes 3.
    if (item.iItem < 0 || item.iSubItem != 0)
        return kNoRow;
    const int row = std::min(item.iItem, RowCount());
    m_rows.emplace(m_rows.begin() + row);
    OnRowInserted(row);
    return row;
}

std::u16string_view ListView::CellText(int row, int column) const
{
    // The test for the cell comes first because at throws for a key that is absent.
    if (!IsRow(row) || !m_rows[row].contains(column))
        return {};
    return m_rows[row].at(column);
}

bool ListView::SetCellText(int row, const LVITEMW& item)
{
    if (!IsRow(row))
        return false;
    // The subscript creates the cell if need be. The column itself is not checked, so text set for
    // one that does not exist yet is kept and painted once the header has it.
    m_rows[row][item.iSubItem] = TextOrEmpty(item.pszText);
    Invalidate();
    return true;
}

bool ListView::SetRowState(int row, const LVITEMW& item)
{
    // stateMask says which bits of state count. The selected bit in both selects the row, and in
    // the mask alone it clears the selection.
    const bool selects = item.state & item.stateMask & LVIS_SELECTED;
    // kEveryRow is accepted for clearing only; selecting every row at once fails.
    if (!IsRow(row) && (selects || row != kEveryRow))
        return false;
    if (selects) {
        Select(row);
        ScrollIntoView(row);
    } else if (item.stateMask & LVIS_SELECTED && (row == kEveryRow || row == Selection())) {
        // Clearing a row that is not selected changes nothing and still succeeds: with row 5
        // selected, clearing row 2 leaves 5 as it is.
        Select(kNoRow);
    }
    return true;
}

} // namespace platform
