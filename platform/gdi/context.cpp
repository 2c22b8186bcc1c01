// Device contexts: making them, their settings and their clipping.
#include "platform/gdi/graphics.h"
#include "platform/gdi/screen.h"
#include "platform/kernel/environment.h"

using namespace platform;

namespace {

// The member pointer picks the field to swap, so the text and background setters share one handle
// check. A bad handle answers CLR_INVALID and changes nothing.
COLORREF ReplaceColor(HDC dc, COLORREF DrawingState::*color, COLORREF value)
{
    const auto context = Graphics::Current().contexts.Find(dc);
    return context ? std::exchange(context->state.*color, value) : CLR_INVALID;
}

// Null passes without a lookup, since it stands for the screen here rather than for a context in
// the table.
bool IsContextOrScreen(HDC dc)
{
    return !dc || Graphics::Current().contexts.Find(dc);
}

} // namespace

Canvas DeviceContext::OpenCanvas() const
{
    // A memory context draws from the zero origin over its whole surface, while a screen context
    // draws from its own origin and within its visible region.
    Canvas canvas(*state.target, Origin(), screen ? screen->visible : state.target->Bounds());
    // No clip at all differs from an empty one, so the clip is only applied when one is set.
    if (state.clip)
        canvas.Restrict(*state.clip);
    return canvas;
}

HDC CreateCompatibleDC(HDC dc)
{
    if (!IsContextOrScreen(dc))
        return nullptr;
    Graphics& graphics = Graphics::Current();
    // The context copies the initial state, so every selection slot is filled from the start. Its
    // screen stays unset, which is what makes it a memory context.
    return graphics.contexts.Add(std::make_shared<DeviceContext>(graphics.InitialState()));
}

BOOL DeleteDC(HDC dc)
{
    return WithContext(dc, [&](const DeviceContext& context) {
        // Screen contexts are refused before the table is touched.
        return !context.screen && Graphics::Current().contexts.Remove(dc);
    });
}

int SaveDC(HDC dc)
{
    return WithContext(dc, [](DeviceContext& context) {
        // The copy shares ownership of the selected objects, so they outlive a DeleteObject made
        // before the state is restored. The level answered is the new depth, so the first save
        // gives 1 and zero is left for a bad handle.
        context.savedStates.push_back(context.state);
        return static_cast<int>(context.savedStates.size());
    });
}

BOOL RestoreDC(HDC dc, int level)
{
    return WithContext(dc, [&](DeviceContext& context) {
        auto& saved = context.savedStates;
        const int index = level - 1;
        // Levels count from 1, so zero, negative levels and those above the current depth are
        // refused with the state unchanged.
        if (index < 0 || index >= std::ssize(saved))
            return false;
        // The state must be moved out before the stack is cut. With three saves, restoring level 2
        // takes index 1 and leaves one entry, so levels 2 and 3 are both gone.
        context.state = std::move(saved[index]);
        saved.resize(index);
        return true;
    });
}

int GetDeviceCaps(HDC dc, int index)
{
    if (!IsContextOrScreen(dc))
        return 0;
    switch (index) {
    case HORZRES:
        return Screen::Current().Size().cx;
    case VERTRES:
        return Screen::Current().Size().cy;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return Environment::Current().Settings().screen.dpi;
    default:
        return 0;
    }
}

COLORREF SetTextColor(HDC dc, COLORREF color)
{
    return ReplaceColor(dc, &DrawingState::textColor, color);
}

COLORREF GetTextColor(HDC dc)
{
    const auto context = Graphics::Current().contexts.Find(dc);
    return context ? context->state.textColor : CLR_INVALID;
}

COLORREF SetBkColor(HDC dc, COLORREF color)
{
    return ReplaceColor(dc, &DrawingState::backgroundColor, color);
}

int SetBkMode(HDC dc, int mode)
{
    return WithContext(dc, [&](DeviceContext& context) {
        return std::exchange(context.state.backgroundMode, mode);
    });
}

int SelectClipRgn(HDC dc, HRGN region)
{
    return WithContext(dc, [&](DeviceContext& context) {
        const auto found = FindRegion(region);
        // Only a handle that is given but not found is an error, and it leaves the old clip alone.
        // A null region takes the clip away.
        if (region && !found)
            return ERROR;
        context.state.clip = found ? std::optional(*found) : std::nullopt;
        // The answer describes what can really be drawn on, with the visible region counted in,
        // not just the region passed.
        return context.OpenCanvas().Clip().Complexity();
    });
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom)
{
    return WithContext(dc, [&](DeviceContext& context) {
        const Region rect = RECT{left, top, right, bottom};
        // Without a clip the rectangle meets itself and becomes the clip. With one, the clip can
        // only shrink: 0 to 10 met with 5 to 20 leaves 5 to 10.
        context.state.clip = context.state.clip.value_or(rect) & rect;
        return context.OpenCanvas().Clip().Complexity();
    });
}

int GetClipBox(HDC dc, RECT* bounds)
{
    return WithContext(dc, [&](const DeviceContext& context) {
        const Canvas canvas = context.OpenCanvas();
        *bounds = canvas.Clip().Bounds();
        return canvas.Clip().Complexity();
    });
}
