#include "platform/controls/static_control.h"

#include "platform/gdi/icons.h"
#include "platform/gdi_guards.h"

#include <utility>

namespace platform {
namespace {

constexpr DWORD kKindMask = 0x1F;

} // namespace

LRESULT StaticControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == STM_SETIMAGE)
        return ToParam(SetPicture(wParam, FromParam<HANDLE>(lParam)));
    return Control::HandleMessage(message, wParam, lParam);
}

void StaticControl::Paint(HDC dc)
{
    const COLORREF textColor = PaintBackground(dc, WM_CTLCOLORSTATIC);
    const auto [width, height] = PictureSize();
    if (Kind() == SS_BITMAP) {
        const MemoryContext picture(dc, static_cast<HBITMAP>(m_picture));
        BitBlt(dc, 0, 0, width, height, picture.Get(), 0, 0, SRCCOPY);
    } else if (Kind() == SS_ICON) {
        DrawIconEx(dc, 0, 0, static_cast<HICON>(m_picture), width, height, 0, nullptr, DI_NORMAL);
    } else {
        theme::DrawLabel(dc, ClientRect(), Text(), textColor, TextFormat());
    }
}

void StaticControl::OnPress(POINT)
{
    if (Style() & SS_NOTIFY)
        SendCommand(STN_CLICKED);
}

DWORD StaticControl::Kind() const
{
    return Style() & kKindMask;
}

UINT StaticControl::TextFormat() const
{
    const UINT alignment = Kind() == SS_RIGHT ? DT_RIGHT : DT_LEFT;
    return alignment | DT_WORDBREAK | (Style() & SS_NOPREFIX ? DT_NOPREFIX : 0);
}

SIZE StaticControl::PictureSize() const
{
    return Kind() == SS_ICON ? NaturalIconSize(static_cast<HICON>(m_picture))
                             : BitmapSize(static_cast<HBITMAP>(m_picture));
}

// The control takes the picture's size. One of another kind than its style is refused.
HANDLE StaticControl::SetPicture(WPARAM type, HANDLE picture)
{
    if (Kind() != (type == IMAGE_ICON ? SS_ICON : SS_BITMAP))
        return nullptr;
    const HANDLE previous = std::exchange(m_picture, picture);
    const auto [width, height] = PictureSize();
    SetWindowPos(Handle(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
    Invalidate();
    return previous;
}

} // namespace platform
