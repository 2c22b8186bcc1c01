// Draws the program's bitmap resources, and the frame that goes around a card.
#pragma once

#include "platform/types.h"

// Of a picture's two numbers, the one that belongs to this screen.
UINT PictureId(UINT highResolution, UINT lowResolution);
UINT CardBackPictureId(bool bigCards, int design);

// One pixel wide: light on the left and at the top, dark on the right and at the bottom.
void DrawBevel(HDC dc, const RECT& rect, COLORREF light, COLORREF dark);

// At the bitmap's own size.
void DrawBitmap(HDC dc, int x, int y, UINT id);
void DrawBitmapTransparent(HDC dc, int x, int y, UINT id, COLORREF key);
