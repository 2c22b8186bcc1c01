// A list of pictures of one size, each drawn without the pixels of a key colour.
#pragma once

#include "platform/types.h"

using HIMAGELIST = struct ImageListId*;

constexpr COLORREF CLR_NONE = 0xFFFFFFFF;

HIMAGELIST ImageList_Create(int width, int height);
BOOL ImageList_Destroy(HIMAGELIST list);

// Copies the pictures that lie side by side in the bitmap. Answers the index of the first, or -1.
int ImageList_AddMasked(HIMAGELIST list, HBITMAP strip, COLORREF key);
BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y);
