// The desktop window, which shows the device's screen as large as fits, in proportion.
#pragma once

#include "platform/host.h"

#include <SDL.h>

#include <memory>
#include <optional>

namespace platform {

template <auto Free>
struct SdlDeleter {
    void operator()(auto* object) const { Free(object); }
};

using SdlSurface = std::unique_ptr<SDL_Surface, SdlDeleter<SDL_FreeSurface>>;

// The pixels stay the view's.
SdlSurface BorrowPixels(PixelView view, SDL_PixelFormatEnum format);

class SdlWindow {
public:
    // Throws StartupError.
    SdlWindow(SIZE screenSize, const std::string& title, SDL_Surface* icon);

    SDL_Window* Get() const { return m_window.get(); }

    void Show(PixelView screen, const RECT& changed);
    void ShowAgain();

    // The point of the device's screen under a point of the window, unless that is beside the
    // picture.
    std::optional<POINT> Under(int x, int y) const;
    // The nearest point of the device's screen.
    POINT ToScreen(int x, int y) const;

private:
    SDL_Rect PictureArea() const;

    std::unique_ptr<SDL_Window, SdlDeleter<SDL_DestroyWindow>> m_window;
    PixelView m_screen;
    SDL_Rect m_shownArea{};
};

} // namespace platform
