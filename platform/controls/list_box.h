// The list box, which is also the list that a combo box drops down.
#pragma once

#include "platform/controls/row_list.h"

#include <vector>

namespace platform {

class ListBox final : public RowList {
public:
    int RowCount() const override { return static_cast<int>(m_rows.size()); }
    std::u16string SelectedText() const;

    // Goes on to the next row that begins with the character.
    void SelectByInitial(WCHAR initial);

private:
    struct Row {
        std::u16string text;
        LPARAM data = 0;
    };

    enum class Match { Beginning, Whole };

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnCreate() override;
    void OnLayoutChanged() override;
    void OnFocusChanged(bool focused) override;
    void OnKeyDown(UINT key) override;
    void OnCharacter(WCHAR unit) override { SelectByInitial(unit); }
    bool IsOwnerDrawn() const override { return Style() & LBS_OWNERDRAWFIXED; }
    DRAWITEMSTRUCT DescribeRow(int row) const override;
    void PaintRowText(HDC dc, int row, const RECT& rect, COLORREF color) const override;
    void OnSelectedByUser() override;

    LRESULT HandleRowMessage(UINT message, int index, LPARAM lParam);
    int Insert(int index, LPARAM text);
    void Clear();
    int Find(int startAfter, std::u16string_view text, Match match) const;
    void ScrollSideways(int position);

    std::vector<Row> m_rows;
    int m_extent = 0; // the width that can be scrolled over
    int m_left = 0;
};

} // namespace platform
