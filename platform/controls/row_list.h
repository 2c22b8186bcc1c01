// Base of the list box and the list view: rows of one height, of which one may be selected, and
// all that the stylus, the keys and the scroll bar do to them.
#pragma once

#include "platform/controls/control.h"

namespace platform {

class RowList : public Control {
public:
    static constexpr int kNoRow = -1;

    virtual int RowCount() const = 0;
    int RowHeight() const { return m_rowHeight; }
    int Selection() const { return m_selection; }

    // A row that does not exist clears the selection.
    void Select(int row);
    void ScrollIntoView(int row);

    // These act for the user. A point above or below the rows scrolls towards it.
    void SelectAt(POINT point);
    void SelectByKey(UINT key);

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc) override;
    LRESULT DialogCode(UINT key) const override;
    void OnLayoutChanged() override { Refresh(); }
    void OnPress(POINT point) override;
    void OnDrag(POINT point) override { SelectAt(point); }
    void OnRelease(POINT) override { ScrollIntoView(m_selection); }

    virtual RECT RowArea() const { return ClientRect(); }
    virtual bool CanShowScrollBar() const { return true; }
    virtual bool IsOwnerDrawn() const = 0;
    virtual DRAWITEMSTRUCT DescribeRow(int row) const = 0;
    virtual void PaintRowText(HDC dc, int row, const RECT& rect, COLORREF color) const = 0;
    virtual void OnSelectedByUser() {}

    bool IsRow(WPARAM row) const { return row < static_cast<WPARAM>(RowCount()); }
    bool GetRowRect(WPARAM row, RECT& rect) const;
    int TopRow() const { return m_top; }
    void SetTopRow(int row);
    void SetRowHeight(int height);
    int MeasureByOwner(UINT controlType, int proposedHeight) const;
    void SelectForUser(int row);

    void OnRowInserted(int row);
    void OnRowRemoved(int row);
    void Refresh();

private:
    RECT RowRect(int row) const;
    int RowAt(int y) const;
    int RowsPerPage() const;
    std::optional<int> RowForKey(UINT key) const;
    void PaintRow(HDC dc, int row, COLORREF textColor) const;

    int m_rowHeight = 1;
    int m_top = 0;
    int m_selection = kNoRow;
};

} // namespace platform
