// The part of a window around its client area: border, caption and scroll bars.
#pragma once

#include "platform/windows/window.h"

namespace platform {

// Relative to the window's top left corner; a part that the style leaves out is empty.
struct FrameLayout {
    RECT caption{};
    std::array<RECT, 2> scrollBars{}; // by SB_HORZ and SB_VERT
    RECT client{};
};

constexpr DWORD ScrollBarStyle(int bar)
{
    return bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
}

FrameLayout LayOutFrame(DWORD style, SIZE size);
void PaintFrame(Window& window);

} // namespace platform
