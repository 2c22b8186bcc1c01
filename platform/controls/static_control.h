// The static control: a wrapped text, a bitmap or an icon.
#pragma once

#include "platform/controls/control.h"

namespace platform {

class StaticControl final : public Control {
private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc) override;
    void OnPress(POINT point) override;

    DWORD Kind() const;
    UINT TextFormat() const;
    SIZE PictureSize() const;
    HANDLE SetPicture(WPARAM type, HANDLE picture);

    HANDLE m_picture = nullptr;
};

} // namespace platform
