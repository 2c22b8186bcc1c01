// Drawing: device contexts, the objects selected into them, shapes, pictures and text. A call
// that is given a bad handle fails and draws nothing.
#pragma once

#include "platform/geometry.h"

// The system colours. An index may carry the flag.
constexpr int SYS_COLOR_INDEX_FLAG = 0x40000000;
constexpr int COLOR_SCROLLBAR = 0;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNHIGHLIGHT = 20;
constexpr int COLOR_STATIC = 25;

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

COLORREF GetSysColor(int index);
HBRUSH GetSysColorBrush(int index);

// Device contexts. A new one draws with a black pen, a white brush and the system font, black on
// opaque white.
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
int SaveDC(HDC dc);
BOOL RestoreDC(HDC dc, int level);
int GetDeviceCaps(HDC dc, int index);
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
int SetBkMode(HDC dc, int mode);

// Objects. One that is deleted while selected serves its context until it is replaced; deleting a
// stock object or a system colour's brush does no harm.
constexpr int WHITE_BRUSH = 0;
constexpr int DKGRAY_BRUSH = 3;
constexpr int HOLLOW_BRUSH = 5;
constexpr int BLACK_PEN = 7;
constexpr int SYSTEM_FONT = 13;

constexpr int PS_SOLID = 0;
constexpr int PS_NULL = 5;

HGDIOBJ GetStockObject(int index);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);
// Fills a BITMAP for a bitmap and, for tests, a LOGFONTW for a font.
int GetObjectW(HGDIOBJ object, int size, void* description);

HPEN CreatePen(int style, int width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);
// The pattern's black pixels are drawn in the context's text colour, the rest in its background.
HBRUSH CreatePatternBrush(HBITMAP pattern);

// Regions and clipping. The calls that answer an int give the kind of region, or ERROR.
constexpr int ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;

HRGN CreateRectRgn(int left, int top, int right, int bottom);
// Replaces the clipping by a copy of the region; no region removes it.
int SelectClipRgn(HDC dc, HRGN region);
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int GetClipBox(HDC dc, RECT* bounds);

// Lines and shapes. A line leaves out its end point.
constexpr UINT BDR_RAISEDOUTER = 0x0001;
constexpr UINT BF_RECT = 0x000F;
constexpr UINT BF_ADJUST = 0x2000;
constexpr UINT BF_MONO = 0x8000;
constexpr UINT DFC_BUTTON = 4;
constexpr UINT DFCS_BUTTONPUSH = 0x0010;

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
BOOL LineTo(HDC dc, int x, int y);
BOOL Polyline(HDC dc, const POINT* points, int count);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
BOOL FillRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL InvertRect(HDC dc, const RECT* rect);
BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags);
BOOL DrawFrameControl(HDC dc, const RECT* rect, UINT type, UINT state);

// Bitmaps and block transfers.
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD PATINVERT = 0x005A0049;

struct BITMAP {
    LONG bmWidth;
    LONG bmHeight;
};

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// Monochrome only: one plane of one bit, each row padded to a 16-bit word.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
HBITMAP LoadBitmapW(HINSTANCE instance, const WCHAR* name);

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD operation);
BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            DWORD operation);
BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD operation);
// The source is a context or a bitmap.
BOOL TransparentImage(HDC dc, int x, int y, int width, int height, HANDLE source, int sourceX,
                      int sourceY, int sourceWidth, int sourceHeight, COLORREF key);

// Icons. Each load gives a handle of its own; a width or height of 0 stands for the natural one.
constexpr UINT IMAGE_BITMAP = 0;
constexpr UINT IMAGE_ICON = 1;
constexpr UINT LR_DEFAULTCOLOR = 0;
constexpr UINT DI_NORMAL = 3;

// The icon shows the colour bitmap where the mask is black, and nothing where it is white.
struct ICONINFO {
    BOOL fIcon;
    HBITMAP hbmMask;
    HBITMAP hbmColor;
};

HICON LoadIconW(HINSTANCE instance, const WCHAR* name);
// Loads IMAGE_ICON only.
HANDLE LoadImageW(HINSTANCE instance, const WCHAR* name, UINT type, int width, int height,
                  UINT flags);
// Copies IMAGE_ICON only, giving the copy another natural size.
HANDLE CopyImage(HANDLE image, UINT type, int width, int height, UINT flags);
HICON CreateIconIndirect(const ICONINFO* info);
BOOL DestroyIcon(HICON icon);
BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT frame,
                std::nullptr_t background, UINT flags);

// Fonts and text. One typeface stands in for every face that is asked for.
constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;
constexpr BYTE OEM_CHARSET = 255;
constexpr BYTE NONANTIALIASED_QUALITY = 3;
constexpr int LF_FACESIZE = 32;

struct LOGFONTW {
    LONG lfHeight;     // of the cell; negative: of the characters; 0: the system font's
    LONG lfEscapement; // in tenths of a degree, counter-clockwise
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfQuality;
    WCHAR lfFaceName[LF_FACESIZE];
};

constexpr UINT ETO_OPAQUE = 0x0002;

constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004; // with or without DT_SINGLELINE
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;
constexpr UINT DT_END_ELLIPSIS = 0x8000;

HFONT CreateFontIndirectW(const LOGFONTW* description);
BOOL GetTextExtentExPointW(HDC dc, const WCHAR* text, int length, int maxWidth,
                           std::nullptr_t fitting, std::nullptr_t extents, SIZE* size);
BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, const WCHAR* text,
                 UINT length, std::nullptr_t advances);
// A length of -1 takes the text up to its NUL. Answers the height of the text.
int DrawTextW(HDC dc, const WCHAR* text, int length, RECT* rect, UINT format);

// The rest is for tests. A point that is clipped away has the colour CLR_INVALID.
COLORREF GetPixel(HDC dc, int x, int y);
int GetRgnBox(HRGN region, RECT* bounds);

namespace platform {

// The contexts, objects and icons that have been made and not yet freed, for finding leaks.
std::size_t LiveGdiObjectCount();

} // namespace platform
