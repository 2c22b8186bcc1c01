/*
 * Adapts bitmaps, icons, lines and dialogs to the screen's resolution. The stretch functions
 * replace the caller's handle, and leave it alone if no stretched copy can be made.
 * HIDPI_ImageList_LoadImage reads the resolution a bitmap resource was made for, rescales its
 * pictures and fills an image list. Thick frames and lines are drawn as repeated thin ones with
 * the context's own pen. RelayoutDialog matches a dialog's controls to the places in a template.
 */
#include "window/hidpi.h"

#include "platform/dialogs.h"
#include "platform/gdi_guards.h"
#include "platform/resources.h"
#include "window/helpers.h"
#include "window/placement_batch.h"
#include "window/scaling.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// How a bitmap resource begins.
struct BitmapHeader {
    DWORD size;
    LONG width;
    LONG height;
    WORD planes;
    WORD bitsPerPixel;
    DWORD compression;
    DWORD imageBytes;
    LONG pixelsPerMetreX;
    LONG pixelsPerMetreY;
};
// The record is copied straight from the resource, so padding or wider fields would shift the
// values read.
static_assert(sizeof(BitmapHeader) == 32);

int DotsPerInch(LONG pixelsPerMetre)
{
    constexpr double kMetresPerInch = 0.0254;
    // 3780 pixels per metre give 96.012, so 96; a bitmap that states 0 counts as made for
    // kDesignDpi.
    const auto dpi = static_cast<int>(std::lround(pixelsPerMetre * kMetresPerInch));
    return dpi > 0 ? dpi : kDesignDpi;
}

int Rescaled(int length, int fromDpi, int toDpi)
{
    // Half the divisor is added to round to the nearest: 15 from 96 to 120 gives 1848 / 96 = 19,
    // not 18.
    return (length * toDpi + fromDpi / 2) / fromDpi;
}

} // namespace

// Each picture is stretched by itself, so that none takes pixels from its neighbour.
BOOL HIDPI_StretchBitmap(HBITMAP* bitmap, int cx, int cy, int columns, int rows)
{
    if (!bitmap || cx <= 0 || cy <= 0 || columns <= 0 || rows <= 0)
        return FALSE;
    const SIZE whole = BitmapSize(*bitmap);
    const SIZE cell{whole.cx / columns, whole.cy / rows};
    OwnedBitmap stretched(CreateCompatibleBitmap(nullptr, cx * columns, cy * rows));
    if (!stretched || cell.cx == 0 || cell.cy == 0)
        return FALSE;

    const MemoryContext source(nullptr, *bitmap);
    const MemoryContext target(nullptr, stretched.get());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            StretchBlt(target.Get(), column * cx, row * cy, cx, cy, source.Get(), column * cell.cx,
                       row * cell.cy, cell.cx, cell.cy, SRCCOPY);
        }
    }
    // Ownership of the new bitmap passes to the caller; the old handle must not be used again.
    DeleteObject(std::exchange(*bitmap, stretched.release()));
    return TRUE;
}

BOOL HIDPI_StretchIcon(HICON* icon, int cx, int cy)
{
    // Takes design units and scales them here, whereas HIDPI_StretchBitmap takes pixels.
    const HANDLE stretched =
        icon ? CopyImage(*icon, IMAGE_ICON, SCALEX(cx), SCALEY(cy), 0) : nullptr;
    return stretched && DestroyIcon(std::exchange(*icon, static_cast<HICON>(stretched)));
}

BOOL HIDPI_GetBitmapLogPixels(HINSTANCE instance, const WCHAR* name, int* logPixelsX,
                              int* logPixelsY)
{
    const HRSRC resource = FindResourceW(instance, name, RT_BITMAP);
    BitmapHeader header{};
    // A resource that was not found has size 0 and fails here too, with the outputs unwritten.
    if (!logPixelsX || !logPixelsY || SizeofResource(instance, resource) < sizeof header)
        return FALSE;
    std::memcpy(&header, LockResource(LoadResource(instance, resource)), sizeof header);
    *logPixelsX = DotsPerInch(header.pixelsPerMetreX);
    *logPixelsY = DotsPerInch(header.pixelsPerMetreY);
    return TRUE;
}

HIMAGELIST HIDPI_ImageList_LoadImage(HINSTANCE instance, const WCHAR* name, int cx, COLORREF mask)
{
    int dpiX = 0;
    int dpiY = 0;
    if (cx <= 0 || !HIDPI_GetBitmapLogPixels(instance, name, &dpiX, &dpiY))
        return nullptr;

    HBITMAP strip = LoadBitmapW(instance, name);
    const SIZE size = BitmapSize(strip);
    const SIZE picture{Rescaled(cx, dpiX, g_HIDPI_LogPixelsX),
                       Rescaled(size.cy, dpiY, g_HIDPI_LogPixelsY)};
    HIMAGELIST list = nullptr;
    // A strip of 64 by 16 made for 96 dots per inch holds 4 pictures if cx is 16; at 192 each
    // becomes 32 by 32. A strip narrower than cx gives 0 columns, which fails.
    if (HIDPI_StretchBitmap(&strip, picture.cx, picture.cy, size.cx / cx, 1)) {
        list = ImageList_Create(picture.cx, picture.cy);
        ImageList_AddMasked(list, strip, mask);
    }
    DeleteObject(strip);
    return list;
}

BOOL HIDPI_Rectangle(HDC hdc, int left, int top, int right, int bottom, int thickness)
{
    // Stops where the rings meet: a height of 5 allows 3, the last one a single pixel high.
    const int rings = std::min(thickness, (std::min(right - left, bottom - top) + 1) / 2);
    for (int inset = 0; inset < rings; ++inset) {
        if (!Rectangle(hdc, left + inset, top + inset, right - inset, bottom - inset))
            return FALSE;
    }
    return rings > 0;
}

BOOL HIDPI_BorderRectangle(HDC hdc, int left, int top, int right, int bottom)
{
    return HIDPI_Rectangle(hdc, left, top, right, bottom, g_HIDPI_BorderPixels);
}

BOOL HIDPI_Polyline(HDC hdc, const POINT* points, int count, int thickness)
{
    if (!points || count < 2 || thickness <= 0)
        return FALSE;
    std::vector<POINT> moved(count);
    for (int dy = 0; dy < thickness; ++dy) {
        // Thickness 2 draws four copies, shifted by 0 or 1 each way, so the line grows right and
        // down from its points.
        for (int dx = 0; dx < thickness; ++dx) {
            std::transform(points, points + count, moved.begin(), [&](POINT point) {
                return POINT{point.x + dx, point.y + dy};
            });
            if (!Polyline(hdc, moved.data(), count))
                return FALSE;
        }
    }
    return TRUE;
}

BOOL HIDPI_BorderPolyline(HDC hdc, const POINT* points, int count)
{
    return HIDPI_Polyline(hdc, points, count, g_HIDPI_BorderPixels);
}

BOOL RelayoutDialog(HINSTANCE instance, HWND dialog, const WCHAR* templateName)
{
    const HGLOBAL loaded = LoadResource(instance, FindResourceW(instance, templateName, RT_DIALOG));
    const auto places = ReadDialogItemPlaces(static_cast<const DLGTEMPLATE*>(LockResource(loaded)));
    if (!places || !IsWindow(dialog))
        return FALSE;

    std::vector<HWND> unplaced = ChildWindowsOf(dialog);
    PlacementBatch batch(static_cast<int>(places->size()));
    for (const auto& [id, rect] : *places) {
        if (const auto control = std::ranges::find(unplaced, id, GetDlgCtrlID);
            control != unplaced.end()) {
            batch.Place(*control, rect);
            // Taken out once placed, so that items sharing an id go to different children, in
            // z-order. Children that match no item are not placed.
            unplaced.erase(control);
        }
    }
    return TRUE;
}
