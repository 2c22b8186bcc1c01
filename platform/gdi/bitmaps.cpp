// Making bitmaps, and moving blocks of pixels between contexts.
#include "platform/gdi/graphics.h"
#include "platform/resources/resource_table.h"

#include <climits>

using namespace platform;

namespace {

// Gives the surface shared ownership, so a Source that has found it keeps it alive while its
// pixels are read.
HBITMAP AddBitmap(Surface pixels)
{
    return Graphics::Current().bitmaps.Add(std::make_shared<Surface>(std::move(pixels)));
}

// A block of pixels to be read.
struct Source {
    std::shared_ptr<Surface> surface; // null for a bad handle
    // In the surface's own pixels, with a context's origin already added.
    RECT area{};
};

// Tries the handle as a context first and then as a bitmap, which lets TransparentImage pass
// either. With a context origin of (10, 20), a block at (0, 0) is read from (10, 20); a bitmap has
// no origin to add.
Source FindSource(HANDLE handle, const RECT& area)
{
    const Graphics& graphics = Graphics::Current();
    if (const auto context = graphics.contexts.Find(static_cast<HDC>(handle)))
        return {context->state.target.object, Moved(area, context->Origin())};
    return {graphics.bitmaps.Find(static_cast<HBITMAP>(handle)), area};
}

// Fails unless the whole block lies within its surface.
template <class Operation>
bool Combine(HDC dc, const RECT& area, const Source& source, Operation operation)
{
    // Canvas::Combine reads its source without clipping, so the block must fit. Columns 0 to 12 of
    // a surface 10 wide leave two columns after the subtraction, and the call fails before
    // anything is drawn.
    if (!source.surface || IsEmpty(source.area) ||
        !(Region(source.area) - source.surface->Bounds()).IsEmpty())
        return false;
    return WithContext(dc, [&](const DeviceContext& context) {
        context.OpenCanvas().Combine(area, *source.surface, source.area, operation);
    });
}

} // namespace

HBITMAP CreateCompatibleBitmap(HDC, int width, int height)
{
    // An empty bitmap has one pixel, so that a window without a client area gets its buffer.
    const SIZE size = width == 0 || height == 0 ? SIZE{1, 1} : SIZE{width, height};
    return Surface::IsValidSize(size) ? AddBitmap(Surface(size)) : nullptr;
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    if (planes != 1 || bitsPerPixel != 1 || !bits || !Surface::IsValidSize({width, height}))
        return nullptr;

    constexpr int kWordBits = 16;
    constexpr BYTE kLeftmostBit = 0x80;
    // Rows are padded to whole words: a width of 16 takes 2 bytes, and a width of 17 takes 4.
    const int stride = (width + kWordBits - 1) / kWordBits * sizeof(WORD);
    Surface bitmap({width, height});
    Canvas(bitmap, {}, bitmap.Bounds()).Shade(bitmap.Bounds(), [&](Pixel, POINT point) {
        const BYTE group = static_cast<const BYTE*>(bits)[point.y * stride + point.x / CHAR_BIT];
        // The shift binds tighter than the &. For x = 10 the byte is the row's second and the mask
        // 0x80 >> 2, or 0x20. A set bit becomes white.
        return group & kLeftmostBit >> point.x % CHAR_BIT ? kWhitePixel : kBlackPixel;
    });
    return AddBitmap(std::move(bitmap));
}

HBITMAP LoadBitmapW(HINSTANCE instance, const WCHAR* name)
{
    const Surface* picture = Graphics::Current().PictureOf(
        FindResourceBytes(instance, name, RT_BITMAP), DibKind::Bitmap);
    // AddBitmap takes its argument by value, so each load registers a Surface of its own and the
    // picture found is not moved from.
    return picture ? AddBitmap(*picture) : nullptr;
}

BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            DWORD operation)
{
    const auto context = Graphics::Current().contexts.Find(dc);
    const RECT area = RectAt({x, y}, {width, height});
    const Source block = FindSource(source, RectAt({sourceX, sourceY}, {width, height}));
    if (!context || !block.surface)
        return FALSE;

    // The two operations treat a block that sticks out of its source differently: Copy trims it
    // and the call succeeds, while Combine refuses it and the call fails.
    if (operation == SRCCOPY)
        context->OpenCanvas().Copy(area, *block.surface, TopLeft(block.area));
    else if (operation != SRCINVERT || !Combine(dc, area, block, std::bit_xor()))
        return FALSE;

    // Comes last, so the callback runs when the pixels are in place, and not after a failed
    // transfer.
    if (context->screen && context->screen->afterBlit)
        context->screen->afterBlit();
    return TRUE;
}

BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD operation)
{
    // Any other operation fails here before the source is looked up. The pixel below is ignored,
    // which makes this a stretched copy.
    return operation == SRCCOPY &&
           Combine(dc, RectAt({x, y}, {width, height}),
                   FindSource(source, RectAt({sourceX, sourceY}, {sourceWidth, sourceHeight})),
                   [](Pixel, Pixel above) { return above; });
}

BOOL TransparentImage(HDC dc, int x, int y, int width, int height, HANDLE source, int sourceX,
                      int sourceY, int sourceWidth, int sourceHeight, COLORREF key)
{
    // The key is converted once, to compare with stored pixels. Stretching picks whole source
    // pixels and blends none, so the key colour still matches exactly at any size.
    return Combine(
        dc, RectAt({x, y}, {width, height}),
        FindSource(source, RectAt({sourceX, sourceY}, {sourceWidth, sourceHeight})),
        [hole = ToPixel(key)](Pixel below, Pixel above) { return above == hole ? below : above; });
}
