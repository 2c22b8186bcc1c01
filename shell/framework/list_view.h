// The few things that the dialogs do with a report list view.
#pragma once

#include "platform/common_controls.h"

#include <string>

class ListView {
public:
    explicit ListView(HWND window) : m_window(window) {}

    HWND Window() const { return m_window; }

    void InsertCenteredColumn(int column, const WCHAR* title, int width) const;
    int ColumnWidth(int column) const;

    void InsertRow(int row) const;
    void SetText(int row, int column, std::u16string text) const;

    void SelectOnly(int row) const;
    // -1 for none.
    int SelectionMark() const;

    void Place(int x, int y, int width, int height, int firstColumnWidth) const;

private:
    HWND m_window;
};
