// Fonts sized for the screen, and lines, fills and arrows. All leave the context as they found it.
#pragma once

#include "platform/gdi.h"

// The size is designed for 96 dots per inch: of the cell, or if negative of the characters.
HFONT GetFont(LONG weight, LONG size, const WCHAR* face, int italic, int underline, int strikeOut);

// The cell is two points higher than asked.
HFONT GetNewFont(HDC hdc, const WCHAR* face, int points, LONG weight, int italic, int underline,
                 BYTE quality, DWORD escapement);
HFONT GetNewFont(const WCHAR* face, int points, LONG weight, int italic, int underline,
                 BYTE quality);

// From the top left corner to the bottom right one; without a pen, a black one of two units.
void DrawLine(HDC hdc, const RECT& ends, HPEN pen);

void PaintRect(HDC hdc, int x, int y, int cx, int cy, COLORREF color);

// The colour reaches `to` at five sixths of the way. Less than one step fills plainly with `to`.
void GradientFillRectEx(HDC hdc, const RECT* rect, COLORREF from, COLORREF to, int steps,
                        bool horizontal);
void GradientFillRect(HDC hdc, const RECT* rect, COLORREF from, COLORREF to);
void DrawSubtleGradient(const RECT* rect, HDC hdc, COLORREF from, COLORREF to);

// The channels of a darker shade of the colour.
void SetGradientColor(COLORREF color, int& red, int& green, int& blue);

// Inverts every other pixel, after moving the rectangle's top left corner onto the pattern.
int ShadeRect(HDC hdc, RECT* rect);

enum class EDir { Up = 1, Down, Left, Right };

void DrawArrow(HDC hdc, const POINT* tip, COLORREF color, EDir dir, int size);

// Turns off a list view's scrolling and shows the header of a report in its place.
void PositionHeader(HWND listView);
