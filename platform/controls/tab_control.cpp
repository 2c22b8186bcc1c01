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

theme::TabLabel LabelOf(const TCITEMW& item)
{
    return {std::u16string(item.mask & TCIF_TEXT ? TextOrEmpty(item.pszText) : u"")};
}

} // namespace

void TabControl::Append(theme::TabLabel label)
{
    Insert(Count(), std::move(label));
}

LRESULT TabControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto index = static_cast<int>(wParam);
    switch (message) {
    case TCM_INSERTITEMW:
        return Insert(index, LabelOf(*FromParam<const TCITEMW*>(lParam)));
    case TCM_DELETEITEM:
        return Remove(index);
    case TCM_DELETEALLITEMS:
        m_labels.clear();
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
        theme::DrawTab(dc, TabRect(index), m_labels[index], side, state);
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
            m_labels.begin(), m_labels.begin() + count, 0, std::plus(),
            [this](const theme::TabLabel& label) { return theme::TabWidth(label, Font()); });
    };
    const RECT strip = Inset(ClientRect(), Scaled(kIndent), 0);
    const int wanted = widthOfFirst(Count());
    const int granted = std::min(wanted, Width(strip));
    const auto edge = [&](int tab) { return strip.left + widthOfFirst(tab) * granted / wanted; };
    return {edge(index), strip.top, edge(index + 1), strip.bottom};
}

int TabControl::Insert(int index, theme::TabLabel label)
{
    if (index < 0)
        return kNoTab;
    index = std::min(index, Count());
    m_labels.insert(m_labels.begin() + index, std::move(label));
    if (Count() == 1 || m_current >= index)
        ++m_current;
    Invalidate();
    return index;
}

bool TabControl::Remove(int index)
{
    if (!IsTab(index))
        return false;
    m_labels.erase(m_labels.begin() + index);
    if (m_current >= index)
        m_current = m_current == index ? kNoTab : m_current - 1;
    Invalidate();
    return true;
}

bool TabControl::GetItem(int index, const TCITEMW& item) const
{
    if (IsTab(index) && item.mask & TCIF_TEXT)
        CopyToBuffer(m_labels[index].text, item.pszText, item.cchTextMax);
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
