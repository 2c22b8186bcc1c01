/*
 * Keeps the screen's pixels in one shared surface and opens device contexts that draw on it. A
 * context holds the surface as its target, so it shares ownership with the screen, and its
 * `screen` part carries the origin, visible region and callback.
 */
#include "platform/gdi/screen.h"

#include "platform/gdi/graphics.h"

namespace platform {

Screen::Screen(SIZE size) : m_surface(std::make_shared<Surface>(size)) {}

SIZE Screen::Size() const
{
    return m_surface->Size();
}

PixelView Screen::Pixels() const
{
    return m_surface->View();
}

void Screen::Resize(SIZE size)
{
    m_surface->Reset(size);
}

RECT Screen::TakeDamage()
{
    return m_surface->TakeDamage();
}

HDC Screen::OpenContext(POINT origin, const Region& visible, std::function<void()> afterBlit)
{
    Graphics& graphics = Graphics::Current();
    auto context = std::make_shared<DeviceContext>(graphics.InitialState());
    context->state.target = {.object = m_surface};
    context->screen = {origin, visible, std::move(afterBlit)};
    return graphics.contexts.Add(std::move(context));
}

bool Screen::CloseContext(HDC dc)
{
    return WithContext(dc, [&](const DeviceContext& context) {
        // A context without a `screen` part gives false before Remove is reached.
        return context.screen && Graphics::Current().contexts.Remove(dc);
    });
}

void Screen::Scroll(const Region& destination, POINT shift)
{
    // With a shift of {0, -10} the source starts ten rows below the bounds, so the picture moves
    // up.
    const RECT area = destination.Bounds();
    Canvas(*m_surface, {}, destination)
        .Copy(area, *m_surface, {area.left - shift.x, area.top - shift.y});
}

} // namespace platform
