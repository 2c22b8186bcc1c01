/*
 * Keeps lists of equally large bitmaps behind handles. Adding a strip cuts it into separate
 * bitmaps, each stored with the transparent colour given for the strip, and drawing looks up one
 * of them by index. That stored colour decides between a plain copy and one that leaves pixels
 * out.
 */
#include "platform/gdi/image_lists.h"

using platform::ImageLists;

HIMAGELIST ImageList_Create(int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    return ImageLists::Current().lists.Add(std::make_shared<ImageLists::List>(SIZE{width, height}));
}

BOOL ImageList_Destroy(HIMAGELIST list)
{
    return ImageLists::Current().lists.Remove(list) != nullptr;
}

int ImageList_AddMasked(HIMAGELIST handle, HBITMAP strip, COLORREF key)
{
    const auto list = ImageLists::Current().lists.Find(handle);
    const SIZE stripSize = BitmapSize(strip);
    if (!list || stripSize.cx < list->size.cx || stripSize.cy < list->size.cy)
        return -1;

    const auto [width, height] = list->size;
    // Taken before anything is added, this is the index of the strip's first picture, and the rest
    // follow from it.
    const auto first = static_cast<int>(list->pictures.size());
    const MemoryContext source(nullptr, strip);
    // Only whole pictures are cut. A strip 70 wide with pictures of 16 gives four, at 0, 16, 32
    // and 48, and the last 6 columns are ignored.
    for (int x = 0; x + width <= stripSize.cx; x += width) {
        OwnedBitmap bitmap(CreateCompatibleBitmap(source.Get(), width, height));
        // The temporary context ends with this statement, so it no longer holds the bitmap when
        // ownership moves into the list.
        BitBlt(MemoryContext(nullptr, bitmap.get()).Get(), 0, 0, width, height, source.Get(), x, 0,
               SRCCOPY);
        list->pictures.push_back({std::move(bitmap), key});
    }
    return first;
}

BOOL ImageList_Draw(HIMAGELIST handle, int index, HDC dc, int x, int y)
{
    const auto list = ImageLists::Current().lists.Find(handle);
    if (!list || index < 0 || index >= std::ssize(list->pictures))
        return FALSE;

    const auto [width, height] = list->size;
    const auto& [bitmap, key] = list->pictures[index];
    // CLR_NONE stands for no transparent colour, so every pixel is copied.
    if (key == CLR_NONE)
        return BitBlt(dc, x, y, width, height, MemoryContext(dc, bitmap.get()).Get(), 0, 0,
                      SRCCOPY);
    return TransparentImage(dc, x, y, width, height, bitmap.get(), 0, 0, width, height, key);
}
