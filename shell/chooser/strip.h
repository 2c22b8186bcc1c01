// A list's row or a button's face, or a part of one, that is drawn from left to right.
#pragma once

#include "platform/gdi.h"

#include <string>

class Strip {
public:
    static constexpr COLORREF kUsualKey = RGB(0, 255, 0);

    Strip(HDC dc, const RECT& area) : m_dc(dc), m_area(area) {}

    Strip Indented(int left, int right = 0) const;
    Strip Inset(int sides, int topAndBottom) const;
    Strip Lowered(int top) const;
    Strip Last(int width) const;

    // At the top left, without the parts in the key colour.
    void Picture(UINT id, COLORREF key = kUsualKey) const;

    // A label that is too wide for the context's font gets a smaller one.
    void Label(const std::u16string& text, UINT format) const;
    // A name that is too wide ends in an ellipsis.
    void Name(std::u16string name) const;

private:
    bool Fits(const std::u16string& text) const;
    void Text(const std::u16string& text, UINT format) const;

    HDC m_dc;
    RECT m_area;
};
