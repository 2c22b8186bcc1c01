// The row of column titles on top of a list view. It keeps the columns, even while it is hidden.
#pragma once

#include "platform/common_controls.h"
#include "platform/controls/control.h"

#include <vector>

namespace platform {

class Header final : public Control {
public:
    struct Column {
        std::u16string title;
        int width = 0;
        UINT alignment = DT_LEFT;
    };

    static int Height();

    const std::vector<Column>& Columns() const { return m_columns; }
    bool IsColumn(WPARAM index) const { return index < m_columns.size(); }

    // An index beyond the end appends. Gives the index that the column got.
    int Insert(WPARAM index, Column column);
    void SetWidth(WPARAM index, int width);

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc) override;

    void LayOut(const HDLAYOUT& layout) const;

    std::vector<Column> m_columns;
};

} // namespace platform
