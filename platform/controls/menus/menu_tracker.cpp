// Runs an open menu: takes the stylus and the keys until an item is chosen or the menu is left.
#include "platform/controls/menus/menu_popup.h"
#include "platform/gdi/rect.h"
#include "platform/gdi/theme.h"
#include "platform/windows/menu_bar_dock.h"
#include "platform/windows/modal_loop.h"

using namespace platform;

namespace {

// A menu may cover the top bar, but leaves the menu bar in sight.
RECT RoomForMenus()
{
    const RECT bar = MenuBarRect();
    return {bar.left, 0, bar.right, bar.top};
}

class MenuTracker {
public:
    explicit MenuTracker(HWND owner) : m_owner(owner), m_loop([this] { Close(); }) {}
    ~MenuTracker() { Close(); }

    // The chosen command, if any.
    std::optional<UINT> Run(HMENU menu, POINT anchor, UINT flags)
    {
        MenuPopup* popup = AddPopup(menu);
        if (!popup)
            return std::nullopt;
        popup->Open({flags & TPM_RIGHTALIGN ? anchor.x - popup->Size().cx : anchor.x,
                     flags & TPM_BOTTOMALIGN ? anchor.y - popup->Size().cy : anchor.y},
                    m_owner);
        SetCapture(popup->Handle());
        m_loop.Run(popup->Handle(), [this](const MSG& message) { return Take(message); });
        return m_choice;
    }

private:
    bool Take(const MSG& message)
    {
        switch (message.message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            OnStylusDown(message.pt);
            return true;
        case WM_MOUSEMOVE:
            PointAt(message.pt);
            return true;
        case WM_LBUTTONUP:
            OnStylusUp(message.pt);
            return true;
        case WM_KEYDOWN:
            OnKey(static_cast<UINT>(message.wParam), message.lParam & kKeyWasDown);
            return true;
        default:
            return message.message == WM_KEYUP || message.message == WM_CHAR;
        }
    }

    void OnStylusDown(POINT point)
    {
        const auto level = LevelAt(point);
        m_pressedOutside = !level;
        PointAt(point);
        if (level)
            m_popups[*level]->PressArrowAt(point);
    }

    // Lifting the stylus that opened the menu leaves it open. A tap outside closes it only now, so
    // that the window there is not left with half of the tap.
    void OnStylusUp(POINT point)
    {
        const auto level = LevelAt(point);
        if (!level) {
            if (m_pressedOutside)
                Close();
        } else if (*level == m_popups.size() - 1 &&
                   Innermost().ItemAt(point) == Innermost().Highlighted()) {
            ChooseHighlighted();
        }
    }

    void OnKey(UINT key, bool isRepeat)
    {
        switch (key) {
        case VK_UP:
        case VK_DOWN:
            Innermost().MoveHighlight(key == VK_UP ? -1 : 1);
            break;
        case VK_HOME:
        case VK_END:
            Innermost().Highlight(std::nullopt);
            Innermost().MoveHighlight(key == VK_END ? -1 : 1);
            break;
        case VK_RIGHT:
            EnterSubmenu();
            break;
        case VK_RETURN:
        case VK_SPACE:
            if (!EnterSubmenu())
                ChooseHighlighted();
            break;
        case VK_LEFT:
            KeepLevels(std::max<std::size_t>(m_popups.size() - 1, 1));
            break;
        case VK_ESCAPE:
            KeepLevels(m_popups.size() - 1);
            break;
        case VK_F1:
        case VK_F2:
            if (!isRepeat)
                Close();
            break;
        }
    }

    void PointAt(POINT point)
    {
        const auto level = LevelAt(point);
        if (!level) {
            Innermost().Highlight(std::nullopt);
            return;
        }
        MenuPopup& popup = *m_popups[*level];
        const auto item = popup.ItemAt(point);
        const bool hasOpenSubmenu = &popup != &Innermost();
        if (hasOpenSubmenu && item == popup.Highlighted())
            return;
        KeepLevels(*level + 1);
        popup.Highlight(item);
        OpenSubmenu();
    }

    bool OpenSubmenu()
    {
        const MenuPopup& parent = Innermost();
        const auto item = parent.Highlighted();
        MenuPopup* popup = item ? AddPopup(parent.Item(*item).submenu) : nullptr;
        if (!popup)
            return false;

        const RECT beside = parent.ItemRect(*item);
        const int width = popup->Size().cx;
        const int roomOnRight = RoomForMenus().right - beside.right;
        const bool toTheRight = roomOnRight >= std::min(width, beside.left);
        popup->Open(
            {toTheRight ? beside.right : beside.left - width, beside.top - theme::LineWidth()},
            m_owner);
        return true;
    }

    bool EnterSubmenu()
    {
        if (!OpenSubmenu())
            return false;
        Innermost().MoveHighlight(1);
        return true;
    }

    void ChooseHighlighted()
    {
        const auto item = Innermost().Highlighted();
        if (!item || Innermost().Item(*item).submenu)
            return;
        m_choice = Innermost().Item(*item).command;
        Close();
    }

    MenuPopup* AddPopup(HMENU menu)
    {
        const auto items = Menus::Current().Find(menu);
        if (!items || items->empty())
            return nullptr;
        return m_popups
            .emplace_back(std::make_shared<MenuPopup>(*items, RoomForMenus(), [this] { Close(); }))
            .get();
    }

    void KeepLevels(std::size_t count)
    {
        while (m_popups.size() > count) {
            const auto popup = std::move(m_popups.back());
            m_popups.pop_back();
            DestroyWindow(popup->Handle());
        }
        if (m_popups.empty())
            m_loop.End();
    }

    void Close() { KeepLevels(0); }
    MenuPopup& Innermost() const { return *m_popups.back(); }

    std::optional<std::size_t> LevelAt(POINT point) const
    {
        for (std::size_t level = m_popups.size(); level-- > 0;) {
            if (Contains(m_popups[level]->Bounds(), point))
                return level;
        }
        return std::nullopt;
    }

    HWND m_owner;
    ModalLoop m_loop;
    std::vector<std::shared_ptr<MenuPopup>> m_popups; // the outermost first
    bool m_pressedOutside = false;
    std::optional<UINT> m_choice;
};

} // namespace

BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, std::nullptr_t)
{
    if (!Menus::Current().Find(menu) || !IsWindow(owner))
        return FALSE;

    SendMessageW(owner, WM_ENTERMENULOOP, TRUE, 0);
    const auto choice = MenuTracker(owner).Run(menu, {x, y}, flags);
    SendMessageW(owner, WM_EXITMENULOOP, TRUE, 0);
    if (choice)
        PostMessageW(owner, WM_COMMAND, MAKEWPARAM(*choice, 0), 0);
    return TRUE;
}
