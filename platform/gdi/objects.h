// What can be selected into a device context, and the context itself.
#pragma once

#include "platform/gdi.h"
#include "platform/gdi/canvas.h"

#include <functional>
#include <vector>

namespace platform {

class Typeface;

struct Pen {
    int width = 1; // 0 draws nothing
    COLORREF color = 0;
};

// With neither a colour nor a pattern it draws nothing.
struct Brush {
    std::optional<COLORREF> color;
    std::optional<Surface> pattern;
};

struct Font {
    LOGFONTW description;
    Typeface& typeface;
};

template <class Handle, class Object>
struct Selection {
    Handle handle = nullptr;
    std::shared_ptr<Object> object;

    Object& operator*() const { return *object; }
    Object* operator->() const { return object.get(); }
};

struct DrawingState {
    Selection<HBITMAP, Surface> target;
    Selection<HPEN, Pen> pen;
    Selection<HBRUSH, Brush> brush;
    Selection<HFONT, Font> font;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF backgroundColor = RGB(255, 255, 255);
    int backgroundMode = OPAQUE;
    POINT position{};
    std::optional<Region> clip;
};

struct DeviceContext {
    struct ScreenView {
        POINT origin;
        Region visible;
        std::function<void()> afterBlit;
    };

    DrawingState state;
    std::vector<DrawingState> savedStates;
    std::optional<ScreenView> screen; // none for a memory context

    POINT Origin() const { return screen ? screen->origin : POINT{}; }
    Canvas OpenCanvas() const;
};

} // namespace platform
