#include "platform/controls/menus/menu_popup.h"

#include "platform/gdi/rect.h"
#include "platform/gdi/theme.h"
#include "platform/kernel/environment.h"

#include <utility>

namespace platform {
namespace {

// At 96 dots per inch.
constexpr int kRoomyItemHeight = 20;
constexpr int kTightItemHeight = 15;
constexpr int kSeparatorHeight = 5;
constexpr int kArrowHeight = 11;
constexpr int kMinWidth = 90;

theme::MenuMark MarkOf(const MenuItem& item)
{
    if (!(item.state & MF_CHECKED))
        return theme::MenuMark::None;
    return item.type & MFT_RADIOCHECK ? theme::MenuMark::Dot : theme::MenuMark::Tick;
}

} // namespace

MenuPopup::MenuPopup(Menu items, const RECT& room, std::function<void()> onInterrupted)
    : m_items(std::move(items)), m_room(room), m_onInterrupted(std::move(onInterrupted)),
      m_itemHeight(Scaled(kRoomyItemHeight))
{
    const int frame = 2 * theme::LineWidth();
    while (HeightOfFirst(Count()) + frame > Height(room) && m_itemHeight > Scaled(kTightItemHeight))
        --m_itemHeight;

    int width = Scaled(kMinWidth);
    for (const MenuItem& item : m_items)
        width = std::max(width, theme::MenuItemWidth(item.text));
    m_size = {std::min(width + frame, Width(room)),
              std::min(HeightOfFirst(Count()) + frame, Height(room))};
}

void MenuPopup::Open(POINT corner, HWND owner)
{
    m_bounds = RectAt({std::clamp(corner.x, m_room.left, m_room.right - m_size.cx),
                       std::clamp(corner.y, m_room.top, m_room.bottom - m_size.cy)},
                      m_size);
    Create(WS_EX_TOPMOST | WS_EX_NOACTIVATE, WS_POPUP | WS_VISIBLE, m_bounds, owner);
}

RECT MenuPopup::ItemRect(int index) const
{
    const RECT viewport = Viewport();
    const int start = viewport.top - m_scroll;
    return {viewport.left, start + HeightOfFirst(index), viewport.right,
            start + HeightOfFirst(index + 1)};
}

std::optional<int> MenuPopup::ItemAt(POINT point) const
{
    for (int index = 0; index < Count(); ++index) {
        if (m_items[index].CanBeChosen() &&
            Contains(Intersection(ItemRect(index), Viewport()), point))
            return index;
    }
    return std::nullopt;
}

void MenuPopup::PressArrowAt(POINT point)
{
    if (Contains(UpArrowRect(), point))
        ScrollBy(-m_itemHeight);
    else if (Contains(DownArrowRect(), point))
        ScrollBy(m_itemHeight);
}

void MenuPopup::Highlight(std::optional<int> index)
{
    if (std::exchange(m_highlighted, index) != index)
        Invalidate();
}

void MenuPopup::MoveHighlight(int step)
{
    int index = m_highlighted.value_or(step > 0 ? -1 : 0);
    for (int tried = 0; tried < Count(); ++tried) {
        index = (index + step + Count()) % Count();
        if (m_items[index].CanBeChosen()) {
            Highlight(index);
            ScrollBy(std::max(ItemRect(index).bottom - Viewport().bottom, 0));
            ScrollBy(std::min(ItemRect(index).top - Viewport().top, 0));
            return;
        }
    }
}

LRESULT MenuPopup::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        return PaintWith([this](HDC dc) { Paint(dc); });
    case WM_VSCROLL:
        if (LOWORD(wParam) != SB_ENDSCROLL)
            ScrollBy(LOWORD(wParam) == SB_LINEUP ? -m_itemHeight : m_itemHeight);
        return 0;
    case WM_CANCELMODE:
    case WM_CAPTURECHANGED:
        m_onInterrupted();
        return 0;
    default:
        return BuiltInWindow::HandleMessage(message, wParam, lParam);
    }
}

void MenuPopup::Paint(HDC dc) const
{
    for (int index = 0; index < Count(); ++index)
        PaintItem(dc, index);
    if (MaxScroll() > 0) {
        theme::DrawScrollArrow(dc, ToClient(UpArrowRect()), theme::Direction::Up,
                               {.disabled = m_scroll == 0});
        theme::DrawScrollArrow(dc, ToClient(DownArrowRect()), theme::Direction::Down,
                               {.disabled = m_scroll == MaxScroll()});
    }
    theme::DrawPopupFrame(dc, ClientRect());
}

void MenuPopup::PaintItem(HDC dc, int index) const
{
    const MenuItem& item = m_items[index];
    const RECT rect = ToClient(ItemRect(index));
    if (item.IsSeparator()) {
        theme::DrawMenuSeparator(dc, rect);
    } else {
        theme::DrawMenuItem(dc, rect, item.text, MarkOf(item), item.submenu != nullptr,
                            {.disabled = !item.CanBeChosen(), .selected = index == m_highlighted});
    }
}

int MenuPopup::HeightOfFirst(int count) const
{
    const auto separators = static_cast<int>(
        std::ranges::count_if(m_items.begin(), m_items.begin() + count, &MenuItem::IsSeparator));
    return separators * Scaled(kSeparatorHeight) + (count - separators) * m_itemHeight;
}

int MenuPopup::MaxScroll() const
{
    return HeightOfFirst(Count()) - Height(Viewport());
}

RECT MenuPopup::Viewport() const
{
    const RECT inside = Inset(m_bounds, theme::LineWidth());
    return HeightOfFirst(Count()) <= Height(inside) ? inside
                                                    : Inset(inside, 0, Scaled(kArrowHeight));
}

RECT MenuPopup::UpArrowRect() const
{
    return {m_bounds.left, m_bounds.top, m_bounds.right, Viewport().top};
}

RECT MenuPopup::DownArrowRect() const
{
    return {m_bounds.left, Viewport().bottom, m_bounds.right, m_bounds.bottom};
}

RECT MenuPopup::ToClient(const RECT& rect) const
{
    return Moved(rect, {-m_bounds.left, -m_bounds.top});
}

void MenuPopup::ScrollBy(int distance)
{
    m_scroll = std::clamp(m_scroll + distance, 0, MaxScroll());
    Invalidate();
}

} // namespace platform
