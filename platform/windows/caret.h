// The one blinking caret. It is put on the screen only when the program falls idle and is lifted
// before anything is drawn, so no window has to mind it.
#pragma once

#include "platform/host.h"
#include "platform/kernel/service.h"
#include "platform/windows/window.h"

namespace platform {

class Caret : public Service<Caret> {
public:
    void Create(HWND window, HBITMAP bitmap, SIZE size);
    bool Destroy();
    void Withdraw(const Window& window);

    bool MoveTo(POINT position);
    // No window stands for whichever has the caret. Each Hide needs its Show.
    bool Show(HWND window);
    bool Hide(HWND window);

    void Lift();
    void Blink();
    std::optional<Milliseconds> NextBlink() const;

private:
    struct Imprint {
        RECT rect;
        Region visible;
    };

    bool BelongsTo(HWND window) const { return m_window && (!window || window == m_window); }
    bool IsBlinking() const;
    std::int64_t BlinksSoFar() const;
    void Invert(const Imprint& imprint) const;

    HWND m_window = nullptr;
    HBITMAP m_bitmap = nullptr;
    SIZE m_size{};
    POINT m_position{};
    int m_timesHidden = 0;
    Milliseconds m_blinkingSince{};
    std::optional<Imprint> m_imprint;
};

} // namespace platform
