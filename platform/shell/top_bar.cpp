#include "platform/shell/top_bar.h"

#include "platform/gdi/rect.h"
#include "platform/gdi/theme.h"

#include <utility>

namespace platform {

void TopBar::Show(std::u16string title, HWND okRecipient)
{
    if (okRecipient != m_okRecipient && GetCapture() == Handle())
        ReleaseCapture();
    m_title = std::move(title);
    m_okRecipient = okRecipient;
    Invalidate();
}

bool TopBar::AddIcon(HWND window, UINT id)
{
    if (!IsWindow(window) || IconToChange(window, id))
        return false;
    m_icons.push_back({window, id});
    return true;
}

TopBar::NotifyIcon* TopBar::IconToChange(HWND window, UINT id)
{
    Invalidate();
    const auto found = std::ranges::find_if(
        m_icons, [&](const NotifyIcon& icon) { return icon.window == window && icon.id == id; });
    return found == m_icons.end() ? nullptr : &*found;
}

bool TopBar::RemoveIcons(HWND window, std::optional<UINT> id)
{
    const auto removed = std::erase_if(m_icons, [&](const NotifyIcon& icon) {
        return icon.window == window && (!id || icon.id == id);
    });
    if (removed > 0)
        Invalidate();
    return removed > 0;
}

LRESULT TopBar::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        return PaintWith([this](HDC dc) { Paint(dc); });
    case WM_LBUTTONDOWN:
        OnPress(PointFromParam(lParam));
        return 0;
    case WM_MOUSEMOVE:
        ShowOkPressed(GetCapture() == Handle() && IsOnOkButton(PointFromParam(lParam)));
        return 0;
    case WM_LBUTTONUP:
        OnLift(PointFromParam(lParam));
        return 0;
    case WM_CAPTURECHANGED:
        ShowOkPressed(false);
        return 0;
    default:
        return BuiltInWindow::HandleMessage(message, wParam, lParam);
    }
}

void TopBar::Paint(HDC dc) const
{
    theme::DrawTopBar(dc, ClientRect(), m_title,
                      m_okRecipient ? std::optional(theme::State{.pressed = m_okPressed})
                                    : std::nullopt);
    for (std::size_t i = 0; i < m_icons.size(); ++i) {
        const RECT rect = IconRect(i);
        DrawIconEx(dc, rect.left, rect.top, m_icons[i].icon, Width(rect), Height(rect), 0, nullptr,
                   DI_NORMAL);
    }
}

void TopBar::OnPress(POINT point)
{
    TellIconAt(point, WM_LBUTTONDOWN);
    if (IsOnOkButton(point)) {
        SetCapture(Handle());
        ShowOkPressed(true);
    }
}

void TopBar::OnLift(POINT point)
{
    if (GetCapture() != Handle()) {
        TellIconAt(point, WM_LBUTTONUP);
        return;
    }
    ReleaseCapture();
    if (IsOnOkButton(point))
        PostMessageW(m_okRecipient, WM_COMMAND, IDOK, 0);
}

void TopBar::ShowOkPressed(bool pressed)
{
    if (std::exchange(m_okPressed, pressed) != pressed)
        Invalidate();
}

bool TopBar::IsOnOkButton(POINT point) const
{
    return IsWindowEnabled(m_okRecipient) && Contains(theme::OkButtonRect(ClientRect()), point);
}

// The icons run leftwards from the OK button's place, each in a square as high as the bar.
RECT TopBar::IconRect(std::size_t index) const
{
    const RECT bar = ClientRect();
    const LONG right = theme::OkButtonRect(bar).left - static_cast<LONG>(index) * Height(bar);
    const int size = GetSystemMetrics(SM_CXSMICON);
    return CenteredIn({right - Height(bar), bar.top, right, bar.bottom}, {size, size});
}

void TopBar::TellIconAt(POINT point, UINT stylusMessage) const
{
    for (std::size_t i = 0; i < m_icons.size(); ++i) {
        const NotifyIcon& icon = m_icons[i];
        if (icon.message && Contains(IconRect(i), point))
            PostMessageW(icon.window, *icon.message, icon.id, stylusMessage);
    }
}

} // namespace platform
