// Composes card faces, backs and the markers of empty piles from the program's pictures. Each is
// placed by its top left corner.
#pragma once

#include "gamefield/views.h"

struct CCardStyle {
    bool bigCards = false;
    int width = 0;
    int height = 0;
    COLORREF faceColor = RGB(255, 255, 255);
    COLORREF lightColor = RGB(153, 153, 153);
    COLORREF darkColor = RGB(0, 0, 0);

    void PaintFace(HDC dc, POINT corner, int suit, int rank) const;
    void PaintBack(HDC dc, POINT corner, int design) const;
    void PaintPileMarker(HDC dc, POINT corner, const PileView& pile) const;
    void InvertCard(HDC dc, POINT corner) const;
};
