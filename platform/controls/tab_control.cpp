#include "platform/controls/tab_control.h"

#include "platform/gdi/rect.h"
#include "platform/kernel/environment.h"
#include "platform/kernel/text.h"
#include "platform/windows/text_buffer.h"

#include <numeric>
#include <utility>

namespace platform {
namespace {

constexpr int kIndent = 6; // at 96 dots per inch

} // namespace

LRESULT TabControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto index = static_cast<int>(wParam);
    switch (message) {
    case TCM_INSERTITEMW:
        return Insert(index, *FromParam<const TCITEMW*>(lParam));
    case TCM_DELETEITEM:
        return Remove(index);
    case TCM_DELETEALLITEMS:
        m_titles.clear();
        m_current = kNoTab;
        Invalidate();
        return TRUE;
    case TCM_GETITEMCOUNT:
        return Count();
    case TCM_GETITEMW:
        return GetItem(index, *FromParam<const TCITEMW*>(lParam));
    case TCM_GETITEMRECT:
        if (IsTab(index))
            *FromParam<RECT*>(lParam) = TabRect(index);
        return IsTab(index);
    case TCM_GETCURSEL:
        return m_current;
    case TCM_SETCURSEL:
        return SetCurrent(index);
    default:
        return Control::HandleMessage(message, wParam, lParam);
    }
}

void TabControl::Paint(HDC dc)
{
    const auto side = Style() & TCS_BOTTOM ? theme::TabSide::BelowPage : theme::TabSide::AbovePage;
    theme::DrawTabStrip(dc, ClientRect(), side);
    for (int index = 0; index < Count(); ++index) {
        theme::State state = ThemeState();
        state.selected = index == m_current;
        state.focused = state.focused && state.selected;
        theme::DrawTab(dc, TabRect(index), m_titles[index], side, state);
    }
}

LRESULT TabControl::DialogCode(UINT key) const
{
    return key == VK_UP || key == VK_DOWN ? 0 : DLGC_WANTARROWS;
}

// Whatever the template says, since the keys have no other way to the other pages.
void TabControl::OnCreate()
{
    SetWindowLongW(Handle(), GWL_STYLE, Style() | WS_TABSTOP);
}

void TabControl::OnKeyDown(UINT key)
{
    if (key == VK_LEFT)
        Choose(m_current - 1);
    else if (key == VK_RIGHT)
        Choose(m_current + 1);
}

void TabControl::OnPress(POINT point)
{
    for (int index = 0; index < Count(); ++index) {
        if (Contains(TabRect(index), point)) {
            SetFocus(Handle());
            Choose(index);
            return;
        }
    }
}

// Tabs that would not all fit are narrowed in proportion.
RECT TabControl::TabRect(int index) const
{
    const auto widthOfFirst = [this](int count) {
        return std::transform_reduce(
            m_titles.begin(), m_titles.begin() + count, 0, std::plus(),
            [this](const std::u16string& title) { return theme::TabWidth(title, Font()); });
    };
    const RECT strip = Inset(ClientRect(), Scaled(kIndent), 0);
    const int wanted = widthOfFirst(Count());
    const int granted = std::min(wanted, Width(strip));
    const auto edge = [&](int tab) { return strip.left + widthOfFirst(tab) * granted / wanted; };
    return {edge(index), strip.top, edge(index + 1), strip.bottom};
}

int TabControl::Insert(int index, const TCITEMW& item)
{
    if (index < 0)
        return kNoTab;
    index = std::min(index, Count());
    m_titles.emplace(m_titles.begin() + index,
                     item.mask & TCIF_TEXT ? TextOrEmpty(item.pszText) : u"");
    if (Count() == 1 || m_current >= index)
        ++m_current;
    Invalidate();
    return index;
}

bool TabControl::Remove(int index)
{
    if (!IsTab(index))
        return false;
    m_titles.erase(m_titles.begin() + index);
    if (m_current >= index)
        m_current = m_current == index ? kNoTab : m_current - 1;
    Invalidate();
    return true;
}

bool TabControl::GetItem(int index, const TCITEMW& item) const
{
    if (IsTab(index) && item.mask & TCIF_TEXT)
        CopyToBuffer(m_titles[index], item.pszText, item.cchTextMax);
    return IsTab(index);
}

int TabControl::SetCurrent(int index)
{
    if (!IsTab(index))
        return kNoTab;
    Invalidate();
    return std::exchange(m_current, index);
}

void TabControl::Choose(int index)
{
    if (!IsTab(index) || index == m_current || SendNotification(TCN_SELCHANGING))
        return;
    SetCurrent(index);
    SendNotification(TCN_SELCHANGE);
}

} // namespace platform
