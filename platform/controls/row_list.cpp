#include "platform/controls/row_list.h"

#include "platform/gdi/rect.h"
#include "platform/gdi_guards.h"

namespace platform {

void RowList::Select(int row)
{
    m_selection = IsRow(row) ? row : kNoRow;
    Invalidate();
}

void RowList::ScrollIntoView(int row)
{
    if (IsRow(row))
        SetTopRow(std::clamp(m_top, row - RowsPerPage() + 1, row));
}

// A row that is cut off stays put under the stylus until it lifts.
void RowList::SelectAt(POINT point)
{
    const RECT area = RowArea();
    if (point.y >= area.top && point.y < area.bottom) {
        SelectForUser(RowAt(point.y));
        return;
    }
    const int beyond = point.y < area.top ? m_top - 1 : m_top + RowsPerPage();
    ScrollIntoView(beyond);
    SelectForUser(beyond);
}

void RowList::SelectByKey(UINT key)
{
    const auto wanted = RowForKey(key);
    if (!wanted || RowCount() == 0)
        return;
    const int row = std::clamp(*wanted, 0, RowCount() - 1);
    ScrollIntoView(row);
    SelectForUser(row);
}

LRESULT RowList::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_VSCROLL)
        return Control::HandleMessage(message, wParam, lParam);
    SetTopRow(RequestedPosition(SB_VERT, wParam, 1));
    return 0;
}

void RowList::Paint(HDC dc)
{
    const COLORREF textColor = PaintBackground(dc, WM_CTLCOLORLISTBOX);
    const int lastInSight = RowAt(RowArea().bottom - 1);
    for (int row = m_top; row <= lastInSight && IsRow(row); ++row)
        PaintRow(dc, row, textColor);
}

// Left and Right are left to the dialog, which leads to the neighbouring controls with them.
LRESULT RowList::DialogCode(UINT key) const
{
    if (key == VK_RETURN)
        return DLGC_WANTALLKEYS;
    return key == VK_LEFT || key == VK_RIGHT ? 0 : DLGC_WANTARROWS;
}

void RowList::OnPress(POINT point)
{
    SetFocus(Handle());
    BeginTracking();
    SelectAt(point);
}

bool RowList::GetRowRect(WPARAM row, RECT& rect) const
{
    if (IsRow(row))
        rect = RowRect(static_cast<int>(row));
    return IsRow(row);
}

void RowList::SetTopRow(int row)
{
    m_top = row;
    Refresh();
}

void RowList::SetRowHeight(int height)
{
    m_rowHeight = std::max(1, height);
    Refresh();
}

int RowList::MeasureByOwner(UINT controlType, int proposedHeight) const
{
    MEASUREITEMSTRUCT item{controlType, static_cast<UINT>(Id()), static_cast<UINT>(proposedHeight)};
    SendMessageW(GetParent(Handle()), WM_MEASUREITEM, Id(), ToParam(&item));
    return static_cast<int>(item.itemHeight);
}

void RowList::SelectForUser(int row)
{
    if (!IsRow(row) || row == m_selection)
        return;
    Select(row);
    OnSelectedByUser();
}

void RowList::OnRowInserted(int row)
{
    if (m_selection >= row)
        ++m_selection;
    Refresh();
}

void RowList::OnRowRemoved(int row)
{
    if (m_selection == row)
        m_selection = kNoRow;
    else if (m_selection > row)
        --m_selection;
    Refresh();
}

void RowList::Refresh()
{
    m_top = std::max(0, std::min(m_top, RowCount() - RowsPerPage()));
    SetScrollBar(SB_VERT, CanShowScrollBar() ? RowCount() : 0, RowsPerPage(), m_top);
    Invalidate();
}

RECT RowList::RowRect(int row) const
{
    const RECT area = RowArea();
    return RectAt({area.left, area.top + (row - m_top) * m_rowHeight}, {Width(area), m_rowHeight});
}

int RowList::RowAt(int y) const
{
    return m_top + (y - RowArea().top) / m_rowHeight;
}

int RowList::RowsPerPage() const
{
    return std::max(1, Height(RowArea()) / m_rowHeight);
}

std::optional<int> RowList::RowForKey(UINT key) const
{
    const int page = std::max(1, RowsPerPage() - 1);
    switch (key) {
    case VK_UP:
        return m_selection - 1;
    case VK_DOWN:
        return m_selection + 1;
    case VK_PRIOR:
        return m_selection - page;
    case VK_NEXT:
        return m_selection + page;
    case VK_HOME:
        return 0;
    case VK_END:
        return RowCount() - 1;
    default:
        return std::nullopt;
    }
}

void RowList::PaintRow(HDC dc, int row, COLORREF textColor) const
{
    const RECT rect = RowRect(row);
    const bool selected = row == m_selection;
    if (IsOwnerDrawn()) {
        DRAWITEMSTRUCT item = DescribeRow(row);
        item.itemID = row;
        item.itemState = selected ? ODS_SELECTED | (HasFocus() ? ODS_FOCUS : 0) : 0;
        item.rcItem = rect;
        DrawByOwner(dc, item);
    } else if (selected) {
        FillSolidRect(dc, rect, theme::kAccent);
        PaintRowText(dc, row, rect, theme::kOnAccent);
    } else {
        PaintRowText(dc, row, rect, textColor);
    }
}

} // namespace platform
