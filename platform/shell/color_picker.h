// The inside of the colour dialog: the current and the new colour, and beneath them the palette.
#pragma once

#include "platform/controls/control.h"

#include <span>
#include <vector>

namespace platform {

class ColorPicker final : public Control {
public:
    ColorPicker(COLORREF current, std::span<const COLORREF> customColors);

    COLORREF Chosen() const { return m_colors[m_selected]; }

private:
    void Paint(HDC dc) override;
    LRESULT DialogCode(UINT) const override { return DLGC_WANTARROWS; }
    void OnKeyDown(UINT key) override;
    void OnPress(POINT point) override;
    void OnDrag(POINT point) override;

    int Count() const { return static_cast<int>(m_colors.size()); }
    int Offer(COLORREF color);
    void Select(int index);
    RECT Content() const;
    RECT SwatchRect(int index) const;

    COLORREF m_current;
    std::vector<COLORREF> m_colors;
    int m_selected = 0;
};

} // namespace platform
