// The button: push button, check box, radio button, or whatever its parent draws.
#pragma once

#include "platform/controls/control.h"

namespace platform {

// Turns key, mouse and BM_ messages into a pressed look and, on release, a click that its parent
// hears as BN_CLICKED.
class Button final : public Control {
private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc) override;
    LRESULT DialogCode(UINT key) const override;
    void OnFocusChanged(bool focused) override;
    void OnKeyDown(UINT key) override;
    void OnPress(POINT point) override;
    void OnDrag(POINT point) override;
    void OnRelease(POINT) override { Release(); }
    void OnTrackingLost() override { SetPressed(false); }

    DWORD Kind() const;
    bool IsCheckBox() const { return Kind() == BS_AUTOCHECKBOX; }
    bool IsRadio() const { return Kind() == BS_AUTORADIOBUTTON; }

    void PaintMarkAndLabel(HDC dc, theme::State state, COLORREF textColor) const;
    void SetButtonStyle(WORD style);
    void SetPressed(bool pressed);
    void SetChecked(bool checked);
    void Release();
    void Click();
    void CheckAloneInGroup();

    // Also decides whether a release clicks, so a drag out of the button or lost focus cancels.
    bool m_pressed = false;
    // SetChecked lets this become true only for a check box or radio button.
    bool m_checked = false;
};

} // namespace platform
