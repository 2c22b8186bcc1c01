// Making, selecting and deleting pens, brushes, fonts and regions.
#include "platform/gdi/graphics.h"

using namespace platform;

namespace {

// Answers the previous selection, or null when the object is not of the table's kind.
template <class Handle, class Object>
HGDIOBJ Select(Selection<Handle, Object>& slot, const HandleTable<Handle, Object>& table,
               HGDIOBJ object)
{
    // An object of another kind comes back empty and leaves the slot untouched. Otherwise the slot
    // shares ownership, so a selected object stays usable even after its handle is deleted.
    auto selection = SelectionOf(table, object);
    return selection.object ? std::exchange(slot, std::move(selection)).handle : nullptr;
}

template <class Description>
int Describe(const Description& value, int size, void* buffer)
{
    // A buffer too small for the whole structure gets nothing, not a part. The comparison is safe
    // for a negative size, which would otherwise turn into a huge unsigned one.
    if (!buffer || std::cmp_less(size, sizeof value))
        return 0;
    *static_cast<Description*>(buffer) = value;
    return sizeof value;
}

} // namespace

COLORREF GetSysColor(int index)
{
    const auto brush = Graphics::Current().brushes.Find(GetSysColorBrush(index));
    // System brushes are all made from a colour, so it can be read without a check. An unknown
    // index answers black.
    return brush ? *brush->color : RGB(0, 0, 0);
}

HBRUSH GetSysColorBrush(int index)
{
    return Graphics::Current().SystemBrush(index);
}

HGDIOBJ GetStockObject(int index)
{
    return Graphics::Current().StockObject(index);
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    return WithContext(dc, [&](DeviceContext& context) {
        const Graphics& graphics = Graphics::Current();
        DrawingState& state = context.state;
        // A null answer means the object is not of this kind, so the next table is tried. This
        // works because every slot starts out filled and so always has a previous handle to give.
        if (HGDIOBJ previous = Select(state.pen, graphics.pens, object))
            return previous;
        if (HGDIOBJ previous = Select(state.brush, graphics.brushes, object))
            return previous;
        if (HGDIOBJ previous = Select(state.font, graphics.fonts, object))
            return previous;
        // A screen context keeps its target, so bitmaps go only into memory contexts.
        return context.screen ? nullptr : Select(state.target, graphics.bitmaps, object);
    });
}

BOOL DeleteObject(HGDIOBJ object)
{
    return Graphics::Current().Delete(object);
}

int GetObjectW(HGDIOBJ object, int size, void* description)
{
    const Graphics& graphics = Graphics::Current();
    if (const auto bitmap = graphics.bitmaps.Find(static_cast<HBITMAP>(object)))
        return Describe(BITMAP{bitmap->Size().cx, bitmap->Size().cy}, size, description);
    if (const auto font = graphics.fonts.Find(static_cast<HFONT>(object)))
        return Describe(font->description, size, description);
    return 0;
}

HPEN CreatePen(int style, int width, COLORREF color)
{
    return Graphics::Current().pens.Add(
        std::make_shared<Pen>(style == PS_NULL ? 0 : std::max(width, 1), color));
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    return Graphics::Current().brushes.Add(std::make_shared<Brush>(color));
}

HBRUSH CreatePatternBrush(HBITMAP pattern)
{
    Graphics& graphics = Graphics::Current();
    const auto bitmap = graphics.bitmaps.Find(pattern);
    // The brush keeps its own copy of the pattern, so the caller may change or delete the bitmap
    // afterwards.
    return bitmap ? graphics.brushes.Add(std::make_shared<Brush>(std::nullopt, *bitmap)) : nullptr;
}

HFONT CreateFontIndirectW(const LOGFONTW* description)
{
    return description ? Graphics::Current().AddFont(*description) : nullptr;
}

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    return Graphics::Current().regions.Add(
        std::make_shared<Region>(RECT{left, top, right, bottom}));
}

// Sharing ownership keeps the region alive for the caller even if its handle is deleted meanwhile.
std::shared_ptr<Region> platform::FindRegion(HRGN handle)
{
    return Graphics::Current().regions.Find(handle);
}

int GetRgnBox(HRGN region, RECT* bounds)
{
    const auto found = FindRegion(region);
    if (!found || !bounds)
        return ERROR;
    *bounds = found->Bounds();
    return found->Complexity();
}
