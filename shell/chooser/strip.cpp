/*
 * Cuts a row or a button into smaller areas and draws pictures and text in them. The cutting
 * methods leave their strip alone and return a new one on the same device context, so calls can be
 * chained. Text is measured and drawn with whatever font the context holds at that moment.
 */
#include "shell/chooser/strip.h"

#include "gamefield/pictures.h"
#include "shell/look.h"

Strip Strip::Indented(int left, int right) const
{
    return {m_dc, {m_area.left + left, m_area.top, m_area.right - right, m_area.bottom}};
}

Strip Strip::Inset(int sides, int topAndBottom) const
{
    RECT area = m_area;
    InflateRect(&area, -sides, -topAndBottom);
    return {m_dc, area};
}

Strip Strip::Lowered(int top) const
{
    return {m_dc, {m_area.left, m_area.top + top, m_area.right, m_area.bottom}};
}

Strip Strip::Last(int width) const
{
    return {m_dc, {m_area.right - width, m_area.top, m_area.right, m_area.bottom}};
}

void Strip::Picture(UINT id, COLORREF key) const
{
    DrawBitmapTransparent(m_dc, m_area.left, m_area.top, id, key);
}

void Strip::Label(const std::u16string& text, UINT format) const
{
    if (Fits(text))
        return Text(text, format);
    // Declared before the selection, so that it is destroyed after it and is not deleted while
    // still selected.
    const OwnedFont font = CreateSmallFont();
    const ScopedSelection selection(m_dc, font.get());
    Text(text, format);
}

void Strip::Name(std::u16string name) const
{
    std::u16string shown = name;
    // Takes off one character at a time and measures again with the ellipsis. If nothing fits, the
    // ellipsis alone remains.
    while (!name.empty() && !Fits(shown)) {
        name.pop_back();
        shown = name + u'…';
    }
    Text(shown, DT_VCENTER);
}

bool Strip::Fits(const std::u16string& text) const
{
    SIZE size{};
    GetTextExtentExPointW(m_dc, text.c_str(), static_cast<int>(text.size()), 0, nullptr, nullptr,
                          &size);
    return size.cx <= m_area.right - m_area.left;
}

void Strip::Text(const std::u16string& text, UINT format) const
{
    RECT box = m_area;
    DrawTextW(m_dc, text.c_str(), -1, &box, format);
}
