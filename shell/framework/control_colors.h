// Routes the WM_CTLCOLOR messages that the window library has no handlers for.
#pragma once

#include "platform/messages.h"

#include <optional>

// Gives nothing for any other message.
template <class Dialog>
std::optional<LRESULT> RouteControlColor(Dialog& dialog, UINT uMsg, WPARAM wParam, LPARAM lParam,
                                         bool& bHandled)
{
    const auto hdc = FromParam<HDC>(wParam);
    const auto control = FromParam<HWND>(lParam);
    switch (uMsg) {
    case WM_CTLCOLORBTN:
        return dialog.OnCtlColorBtn(hdc, control, bHandled);
    case WM_CTLCOLOREDIT:
        return dialog.OnCtlColorEdit(hdc, control, bHandled);
    case WM_CTLCOLORLISTBOX:
        return dialog.OnCtlColorListBox(hdc, control, bHandled);
    case WM_CTLCOLORSCROLLBAR:
        return dialog.OnCtlColorScrollBar(hdc, control, bHandled);
    default:
        return std::nullopt;
    }
}
