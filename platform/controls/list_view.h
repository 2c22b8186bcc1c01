// The list view, as a report of rows under column titles. The selected row is also the focused one
// and the selection mark.
#pragma once

#include "platform/controls/header.h"
#include "platform/controls/row_list.h"

#include <map>

namespace platform {

class ListView final : public RowList {
private:
    using Row = std::map<int, std::u16string>; // the texts by column

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnCreate() override;
    void OnLayoutChanged() override;
    void OnFocusChanged(bool focused) override;
    void OnKeyDown(UINT key) override;
    void OnRelease(POINT point) override;
    int RowCount() const override { return static_cast<int>(m_rows.size()); }
    RECT RowArea() const override;
    bool CanShowScrollBar() const override { return !(Style() & LVS_NOSCROLL); }
    bool IsOwnerDrawn() const override { return Style() & LVS_OWNERDRAWFIXED; }
    DRAWITEMSTRUCT DescribeRow(int) const override { return {.CtlType = ODT_LISTVIEW}; }
    void PaintRowText(HDC dc, int row, const RECT& rect, COLORREF color) const override;

    int InsertColumn(WPARAM index, const LVCOLUMNW& column);
    bool SetColumnWidth(WPARAM index, int width);
    int InsertRow(const LVITEMW& item);
    std::u16string_view CellText(int row, int column) const;
    bool SetCellText(int row, const LVITEMW& item);
    bool SetRowState(int row, const LVITEMW& item);

    std::shared_ptr<Header> m_header;
    std::vector<Row> m_rows;
};

} // namespace platform
