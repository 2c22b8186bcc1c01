// The window that shows one level of an open menu. Its items move closer together when the screen
// is short, and scroll when even that is not enough.
#pragma once

#include "platform/controls/menus/menu.h"
#include "platform/windows/built_in_window.h"

#include <functional>
#include <optional>

namespace platform {

class MenuPopup final : public BuiltInWindow {
public:
    // `room` is the part of the screen in which it must stay. `onInterrupted` is called when
    // something else takes over the stylus or the screen.
    MenuPopup(Menu items, const RECT& room, std::function<void()> onInterrupted);

    SIZE Size() const { return m_size; }
    // Shows it as near to `corner` as the room allows.
    void Open(POINT corner, HWND owner);

    // Points and rectangles are in screen pixels.
    const RECT& Bounds() const { return m_bounds; }
    RECT ItemRect(int index) const;
    std::optional<int> ItemAt(POINT point) const;
    // Scrolls if the point lies on one of the arrows.
    void PressArrowAt(POINT point);

    const MenuItem& Item(int index) const { return m_items[index]; }
    std::optional<int> Highlighted() const { return m_highlighted; }
    void Highlight(std::optional<int> index);
    // To the next item up (-1) or down (+1) that can be chosen, round the ends.
    void MoveHighlight(int step);

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc) const;
    void PaintItem(HDC dc, int index) const;

    int Count() const { return static_cast<int>(m_items.size()); }
    int HeightOfFirst(int count) const;
    int MaxScroll() const;
    RECT Viewport() const;
    RECT UpArrowRect() const;
    RECT DownArrowRect() const;
    RECT ToClient(const RECT& rect) const;
    void ScrollBy(int distance);

    Menu m_items;
    RECT m_room;
    std::function<void()> m_onInterrupted;
    int m_itemHeight;
    SIZE m_size{};
    RECT m_bounds{};
    int m_scroll = 0;
    std::optional<int> m_highlighted;
};

} // namespace platform
