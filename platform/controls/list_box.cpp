/*
 * Answers the LB_ messages over a vector of rows, each a text and a value for the program.
 * HandleMessage deals with the whole list, passes messages about one row to HandleRowMessage once
 * the index is checked, and leaves the rest to RowList. Selection and vertical scrolling go
 * through RowList, which is told of rows that come and go by OnRowInserted and OnRowRemoved.
 * Sideways scrolling is kept here, in m_extent and m_left.
 */
#include "platform/controls/list_box.h"

#include "platform/controls/dialogs/dialog_navigation.h"
#include "platform/kernel/environment.h"
#include "platform/kernel/text.h"
#include "platform/windows/text_buffer.h"

#include <algorithm>

namespace platform {
namespace {

// At 96 dots per inch.
constexpr int kRowHeight = 17;
constexpr int kSidewaysStep = 8;

} // namespace

std::u16string ListBox::SelectedText() const
{
    return IsRow(Selection()) ? m_rows[Selection()].text : u"";
}

void ListBox::SelectByInitial(WCHAR initial)
{
    // The search starts below the selection and reaches the selected row last. With the rows Ant,
    // Bee and Ape, typing "a" again and again goes from Ant to Ape and back.
    const int row = Find(Selection(), {&initial, 1}, Match::Beginning);
    ScrollIntoView(row);
    SelectForUser(row);
}

LRESULT ListBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto index = static_cast<int>(wParam);
    switch (message) {
    case LB_ADDSTRING:
        return Insert(RowCount(), lParam);
    case LB_INSERTSTRING:
        // Here kNoRow asks for the end of the list, so it is replaced before Insert, which refuses
        // negative indexes.
        return Insert(index == kNoRow ? RowCount() : index, lParam);
    case LB_INITSTORAGE:
        m_rows.reserve(m_rows.size() + std::max(0, index));
        return static_cast<LRESULT>(m_rows.capacity());
    case LB_RESETCONTENT:
        Clear();
        return LB_OKAY;
    case LB_GETCOUNT:
        return RowCount();
    case LB_FINDSTRING:
        return Find(index, TextParam(lParam), Match::Beginning);
    case LB_FINDSTRINGEXACT:
        return Find(index, TextParam(lParam), Match::Whole);
    case LB_GETCURSEL:
        return Selection();
    case LB_SETCURSEL:
        Select(index);
        ScrollIntoView(index);
        // Read back from the list, so the answer is the selection that resulted and not simply the
        // index asked for.
        return Selection();
    case LB_GETTOPINDEX:
        return TopRow();
    case LB_GETITEMHEIGHT:
        return RowHeight();
    case LB_SETITEMHEIGHT:
        if (LOWORD(lParam) == 0)
            return LB_ERR;
        SetRowHeight(LOWORD(lParam));
        return LB_OKAY;
    case LB_GETHORIZONTALEXTENT:
        return m_extent;
    case LB_SETHORIZONTALEXTENT:
        m_extent = index;
        // Scrolling to the present place fits m_left to the new extent and updates the scroll bar.
        ScrollSideways(m_left);
        return LB_OKAY;
    case WM_HSCROLL:
        ScrollSideways(RequestedPosition(SB_HORZ, wParam, Scaled(kSidewaysStep)));
        return 0;
    case LB_DELETESTRING:
    case LB_GETTEXT:
    case LB_GETTEXTLEN:
    case LB_GETITEMDATA:
    case LB_SETITEMDATA:
    case LB_GETITEMRECT:
    case LB_SETTOPINDEX:
        // HandleRowMessage indexes m_rows without a check of its own, so a message that needs an
        // existing row belongs in this group.
        return IsRow(index) ? HandleRowMessage(message, index, lParam) : LB_ERR;
    default:
        return RowList::HandleMessage(message, wParam, lParam);
    }
}

LRESULT ListBox::HandleRowMessage(UINT message, int index, LPARAM lParam)
{
    Row& row = m_rows[index];
    const auto length = static_cast<int>(row.text.size());
    switch (message) {
    case LB_DELETESTRING:
        // After this, row refers to a different element or to none, so it must not be used again
        // in this case.
        m_rows.erase(m_rows.begin() + index);
        OnRowRemoved(index);
        return RowCount();
    case LB_GETTEXT:
        // LB_GETTEXT carries no buffer size. The program's buffer must have room for the length
        // that LB_GETTEXTLEN gives and a terminator.
        return CopyToBuffer(row.text, FromParam<WCHAR*>(lParam), length + 1);
    case LB_GETTEXTLEN:
        return length;
    case LB_GETITEMDATA:
        return row.data;
    case LB_SETITEMDATA:
        row.data = lParam;
        Invalidate();
        break;
    case LB_GETITEMRECT:
        GetRowRect(index, *FromParam<RECT*>(lParam));
        break;
    case LB_SETTOPINDEX:
        SetTopRow(index);
        break;
    }
    return LB_OKAY;
}

void ListBox::OnCreate()
{
    const int height = Scaled(kRowHeight);
    SetRowHeight(IsOwnerDrawn() ? MeasureByOwner(ODT_LISTBOX, height) : height);
}

void ListBox::OnLayoutChanged()
{
    // A new width changes how far the rows can move sideways, so the old place is fitted again.
    ScrollSideways(m_left);
    RowList::OnLayoutChanged();
}

void ListBox::OnFocusChanged(bool focused)
{
    if (focused)
        SendCommand(LBN_SETFOCUS);
}

// The list claims Enter only so that a procedure put in front of it may see the key first.
void ListBox::OnKeyDown(UINT key)
{
    if (key == VK_RETURN)
        ChooseDefaultCommand(Handle());
    else
        SelectByKey(key);
}

DRAWITEMSTRUCT ListBox::DescribeRow(int row) const
{
    return {.CtlType = ODT_LISTBOX, .itemData = static_cast<DWORD_PTR>(m_rows[row].data)};
}

void ListBox::PaintRowText(HDC dc, int row, const RECT& rect, COLORREF color) const
{
    // Only the left edge moves with the scrolling. The right edge stays at the row's end, so the
    // label grows to take in the text that comes into view.
    const RECT label{rect.left + TextPadding() - m_left, rect.top, rect.right, rect.bottom};
    theme::DrawLabel(dc, label, m_rows[row].text, color, kPlainLine);
}

void ListBox::OnSelectedByUser()
{
    if (Style() & LBS_NOTIFY)
        SendCommand(LBN_SELCHANGE);
}

int ListBox::Insert(int index, LPARAM text)
{
    // An index equal to the row count is allowed and appends.
    if (index < 0 || index > RowCount())
        return LB_ERR;
    m_rows.insert(m_rows.begin() + index, {std::u16string(TextParam(text))});
    OnRowInserted(index);
    return index;
}

void ListBox::Clear()
{
    m_rows.clear();
    // The selection is dropped once the rows are gone, as it would otherwise name a row that no
    // longer exists.
    Select(kNoRow);
    Refresh();
}

// Goes once round the list, and ignores case.
int ListBox::Find(int startAfter, std::u16string_view text, Match match) const
{
    // A start that is no row, such as -1, begins the search at the first row.
    const int first = IsRow(startAfter) ? startAfter + 1 : 0;
    // Each row is cut to this many units before comparing, so "app" matches Apple as a beginning,
    // while npos leaves the row whole. A row shorter than the text stays short and does not match.
    const std::size_t compared = match == Match::Whole ? text.npos : text.size();
    for (int step = 0; step < RowCount(); ++step) {
        const int row = (first + step) % RowCount();
        if (EqualsIgnoringCase(m_rows[row].text.substr(0, compared), text))
            return row;
    }
    return LB_ERR;
}

void ListBox::ScrollSideways(int position)
{
    const int width = ClientRect().right;
    // The minimum is taken first, so an extent of 100 in a window 240 wide gives -140 and then 0.
    // With an extent of 300, the furthest place is 60.
    m_left = std::max(0, std::min(position, m_extent - width));
    SetScrollBar(SB_HORZ, m_extent, width, m_left);
    Invalidate();
}

} // namespace platform
