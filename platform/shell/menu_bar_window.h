// The window of a menu bar: where its buttons lie, how they are pressed, and the messages that
// change them.
#pragma once

#include "platform/controls/control.h"
#include "platform/gdi_guards.h"
#include "platform/menu_bar.h"
#include "platform/menus.h"

#include <optional>
#include <vector>

namespace platform {

struct BarButton {
    int command = 0;
    std::u16string text;
    int picture = I_IMAGENONE;
    BYTE state = TBSTATE_ENABLED;
    BYTE style = TBSTYLE_AUTOSIZE;
    HMENU popup = nullptr;
};

struct BarContents {
    std::vector<BarButton> buttons;
    OwnedHandle<HMENU, DestroyMenu> menu; // holds the buttons' popups
    OwnedBitmap pictures;
    SIZE pictureSize{};
};

class MenuBarWindow final : public Control {
public:
    // Null when it cannot be made.
    static HWND Open(HWND owner, BarContents contents);

    MenuBarWindow(HWND owner, BarContents contents);

private:
    using Index = std::optional<std::size_t>;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc) override;
    void OnKeyDown(UINT key) override;
    void OnPress(POINT point) override;
    void OnDrag(POINT point) override;
    void OnRelease(POINT point) override;
    void OnTrackingLost() override { ShowPressed(std::nullopt); }

    std::optional<LRESULT> HandleButtonMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool HandleIndexMessage(UINT message, std::size_t index, LPARAM lParam);
    bool SetState(Index index, BYTE flag, bool on);

    void Activate(std::size_t index);
    void ShowPopup(std::size_t index);
    void ShowPressed(Index index);

    void PaintPicture(HDC dc, const BarButton& button, const RECT& rect) const;

    int WidthOf(const BarButton& button) const;
    RECT ButtonRect(std::size_t index) const;
    Index IndexOf(UINT_PTR command) const;
    Index UsableButtonAt(POINT point) const;

    HWND m_owner;
    BarContents m_contents;
    std::vector<BarButton>& m_buttons = m_contents.buttons;
    bool m_showsSoftKeys;
    Index m_held;    // under the stylus when it came down
    Index m_pressed; // as drawn
};

} // namespace platform
