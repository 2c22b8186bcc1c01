/*
 * Chooses bitmap resources by screen resolution and draws them, loading the bitmap anew for each
 * call and freeing it on return. The bevel is drawn with pens alone.
 */
#include "gamefield/pictures.h"

#include "appstate/app_state.h"
#include "platform/gdi_guards.h"
#include "resources/resource.h"
#include "window/scaling.h"

namespace {

OwnedBitmap LoadPicture(UINT id)
{
    return OwnedBitmap(LoadBitmapW(g_hInst, MAKEINTRESOURCE(id)));
}

} // namespace

UINT PictureId(UINT highResolution, UINT lowResolution)
{
    return g_bIsVGA ? highResolution : lowResolution;
}

UINT CardBackPictureId(bool bigCards, int design)
{
    const UINT first = bigCards ? PictureId(IDB_LARGE_BACK_HIGH, IDB_LARGE_BACK_LOW)
                                : PictureId(IDB_SMALL_BACK_HIGH, IDB_SMALL_BACK_LOW);
    // The backs of one size and resolution are two numbers apart: design 3 is first + 6.
    return first + 2 * design;
}

void DrawBevel(HDC dc, const RECT& rect, COLORREF light, COLORREF dark)
{
    const ScopedPen lightPen(dc, 1, light);
    MoveToEx(dc, rect.left, rect.bottom - 1, nullptr);
    LineTo(dc, rect.left, rect.top);
    LineTo(dc, rect.right - 1, rect.top);

    const ScopedPen darkPen(dc, 1, dark);
    // Goes on from the top right corner, where the light line ended. LineTo omits its last pixel,
    // so that corner turns dark and the bottom left one stays light.
    LineTo(dc, rect.right - 1, rect.bottom - 1);
    LineTo(dc, rect.left, rect.bottom - 1);
}

void DrawBitmap(HDC dc, int x, int y, UINT id)
{
    const OwnedBitmap bitmap = LoadPicture(id);
    const SIZE size = BitmapSize(bitmap.get());
    // Declared after the bitmap and so destroyed before it; GDI does not delete a bitmap that is
    // still selected into a context.
    const MemoryContext source(dc, bitmap.get());
    BitBlt(dc, x, y, size.cx, size.cy, source.Get(), 0, 0, SRCCOPY);
}

void DrawBitmapTransparent(HDC dc, int x, int y, UINT id, COLORREF key)
{
    const OwnedBitmap bitmap = LoadPicture(id);
    const SIZE size = BitmapSize(bitmap.get());
    TransparentImage(dc, x, y, size.cx, size.cy, bitmap.get(), 0, 0, size.cx, size.cy, key);
}
