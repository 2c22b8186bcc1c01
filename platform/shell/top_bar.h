// The bar on top of the screen: a title, the notification icons and the OK button.
#pragma once

#include "platform/windows/built_in_window.h"

#include <optional>
#include <vector>

namespace platform {

class TopBar : public BuiltInWindow {
public:
    struct NotifyIcon {
        HWND window = nullptr;
        UINT id = 0;
        std::optional<UINT> message;
        HICON icon = nullptr;
    };

    // The OK button is there when there is a window to send IDOK to.
    void Show(std::u16string title, HWND okRecipient);

    bool AddIcon(HWND window, UINT id);
    // The bar is painted anew, for the caller may change the icon.
    NotifyIcon* IconToChange(HWND window, UINT id);
    // All of the window's when no id is given.
    bool RemoveIcons(HWND window, std::optional<UINT> id);

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc) const;
    void OnPress(POINT point);
    void OnLift(POINT point);
    void ShowOkPressed(bool pressed);
    bool IsOnOkButton(POINT point) const;
    RECT IconRect(std::size_t index) const;
    void TellIconAt(POINT point, UINT stylusMessage) const;

    std::u16string m_title;
    HWND m_okRecipient = nullptr;
    bool m_okPressed = false;
    std::vector<NotifyIcon> m_icons;
};

} // namespace platform
