// A picture that moves over another and leaves no trace: a run of cards being dragged or animated.
#pragma once

#include "gamefield/bitmap_buffer.h"

#include <utility>

class Sprite {
public:
    explicit Sprite(CBitmapBuffer image)
        : m_image(std::move(image)), m_background(m_image.Context(), m_image.Size())
    {
    }

    SIZE Size() const { return m_image.Size(); }

    void Show(HDC dc, POINT corner)
    {
        m_background.SaveFrom(dc, corner);
        m_image.DrawTo(dc, corner);
        m_corner = corner;
    }

    void Hide(HDC dc) const { m_background.RestoreTo(dc, m_corner); }

private:
    CBitmapBuffer m_image;
    CBitmapBuffer m_background;
    POINT m_corner{};
};
