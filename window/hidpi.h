// Helpers that carry pictures, lines and dialogs designed for 96 dots per inch over to the screen.
#pragma once

#include "platform/image_list.h"

// Replaces a grid of pictures by one whose pictures are cx by cy each, and deletes the old bitmap.
BOOL HIDPI_StretchBitmap(HBITMAP* bitmap, int cx, int cy, int columns, int rows);

// Replaces an icon by one that is cx by cy units large, and destroys the old one.
BOOL HIDPI_StretchIcon(HICON* icon, int cx, int cy);

// The resolution that a bitmap resource was drawn for; 96 if it does not say.
BOOL HIDPI_GetBitmapLogPixels(HINSTANCE instance, const WCHAR* name, int* logPixelsX,
                              int* logPixelsY);

// Loads a strip of pictures, each cx of its pixels wide, at the screen's resolution.
HIMAGELIST HIDPI_ImageList_LoadImage(HINSTANCE instance, const WCHAR* name, int cx, COLORREF mask);

// These draw with the selected brush and one-pixel pen. A rectangle's outline grows inwards and a
// line to the right and downwards; the Border forms are as thick as a window's border.
BOOL HIDPI_Rectangle(HDC hdc, int left, int top, int right, int bottom, int thickness);
BOOL HIDPI_BorderRectangle(HDC hdc, int left, int top, int right, int bottom);
BOOL HIDPI_Polyline(HDC hdc, const POINT* points, int count, int thickness);
BOOL HIDPI_BorderPolyline(HDC hdc, const POINT* points, int count);

// Moves a dialog's controls to where another template has them, such as one for a turned screen.
// Controls that share an id are taken in their order.
BOOL RelayoutDialog(HINSTANCE instance, HWND dialog, const WCHAR* templateName);
