/*
 * Draws the device's screen into a resizable window and maps window points back to it. PictureArea
 * is the base of both: it centres the largest rectangle of the screen's proportions, and drawing
 * and stylus positions agree because they share it. Show remembers the view and where it was
 * drawn, so that later calls can update just a part.
 */
#include "platform/host/sdl_window.h"

#include "platform/device.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int kLongestDoubledSide = 400;

// A 240x320 screen opens at 480x640, while one of 480x640 opens at its own size.
SIZE OpeningSize(SIZE screen)
{
    const int zoom = std::max(screen.cx, screen.cy) <= kLongestDoubledSide ? 2 : 1;
    return {screen.cx * zoom, screen.cy * zoom};
}

} // namespace

SdlSurface BorrowPixels(PixelView view, SDL_PixelFormatEnum format)
{
    constexpr int kBytesPerPixel = sizeof *view.pixels;
    return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(view.pixels), view.size.cx, view.size.cy, 8 * kBytesPerPixel,
        view.size.cx * kBytesPerPixel, format));
}

// m_screen gets its size at once but no pixels until the first Show. The window stays hidden until
// its smallest size and icon are set.
SdlWindow::SdlWindow(SIZE screenSize, const std::string& title, SDL_Surface* icon)
    : m_screen{nullptr, screenSize}
{
    const SIZE size = OpeningSize(screenSize);
    m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                    size.cx, size.cy, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN));
    if (!m_window)
        throw StartupError(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(Get(), size.cx / 4, size.cy / 4);
    if (icon)
        SDL_SetWindowIcon(Get(), icon);
    SDL_ShowWindow(Get());
}

void SdlWindow::Show(PixelView screen, const RECT& changed)
{
    // Kept for ShowAgain, so the pixels must stay valid after this call.
    m_screen = screen;
    SDL_Surface* target = SDL_GetWindowSurface(Get());
    const SdlSurface source = BorrowPixels(screen, SDL_PIXELFORMAT_RGB888);
    if (!target || !source)
        return;

    SDL_Rect area = PictureArea();
    // For a screen 240 wide, an area of 480 gives a whole zoom of 2. An area of 300 gives 1, and
    // 240 is not 300, so the whole picture is scaled.
    const int zoom = area.w / source->w;
    const bool isWholeZoom = area.w == zoom * source->w && area.h == zoom * source->h;
    if (isWholeZoom && SDL_RectEquals(&area, &m_shownArea)) {
        const SDL_Rect from{changed.left, changed.top, changed.right - changed.left,
                            changed.bottom - changed.top};
        SDL_Rect to{area.x + from.x * zoom, area.y + from.y * zoom, from.w * zoom, from.h * zoom};
        SDL_BlitScaled(source.get(), &from, target, &to);
        SDL_UpdateWindowSurfaceRects(Get(), &to, 1);
        return;
    }

    m_shownArea = area;
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    // Smoothing is refused by a display with another pixel format.
    if (isWholeZoom || SDL_SoftStretchLinear(source.get(), nullptr, target, &area) != 0)
        SDL_BlitScaled(source.get(), nullptr, target, &area);
    SDL_UpdateWindowSurface(Get());
}

void SdlWindow::ShowAgain()
{
    // An empty area never equals PictureArea, whose sides are at least 1, so Show draws everything
    // and ignores the empty rectangle.
    m_shownArea = {};
    Show(m_screen, {});
}

std::optional<POINT> SdlWindow::Under(int x, int y) const
{
    const SDL_Rect area = PictureArea();
    const SDL_Point point{x, y};
    return SDL_PointInRect(&point, &area) ? std::optional(ToScreen(x, y)) : std::nullopt;
}

POINT SdlWindow::ToScreen(int x, int y) const
{
    const SDL_Rect area = PictureArea();
    const auto [width, height] = m_screen.size;
    return {std::clamp((x - area.x) * width / area.w, 0, width - 1),
            std::clamp((y - area.y) * height / area.h, 0, height - 1)};
}

SDL_Rect SdlWindow::PictureArea() const
{
    SIZE window{};
    SDL_GetWindowSize(Get(), &window.cx, &window.cy);
    const SIZE screen = m_screen.size;
    // A 240x320 screen in an 800x640 window gets width min(800, 480) and height min(640, 1066), so
    // 480x640 with 160 free on each side. The minimum of 1 keeps ToScreen from dividing by zero.
    const int width = std::max(1, std::min(window.cx, window.cy * screen.cx / screen.cy));
    const int height = std::max(1, std::min(window.cy, window.cx * screen.cy / screen.cx));
    return {(window.cx - width) / 2, (window.cy - height) / 2, width, height};
}

} // namespace platform
