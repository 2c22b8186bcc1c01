// Every face and back of one card size, painted once so that drawing a card is a single blit.
#pragma once

#include "gamefield/bitmap_buffer.h"
#include "gamefield/card_style.h"

#include <vector>

class CCardImageCache {
public:
    CCardImageCache(HDC compatible, const CCardStyle& style);

    void DrawFace(HDC dc, POINT corner, int suit, int rank) const;
    void DrawBack(HDC dc, POINT corner, DWORD design) const;

private:
    std::vector<CBitmapBuffer> m_faces;
    std::vector<CBitmapBuffer> m_backs;
};
