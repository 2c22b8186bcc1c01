#include "platform/gdi/graphics.h"

#include "platform/gdi/theme.h"

using namespace platform;

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kDarkGray = RGB(64, 64, 64);
constexpr COLORREF kWhite = RGB(255, 255, 255);

constexpr std::pair<int, COLORREF> kSystemColors[] = {
    {COLOR_SCROLLBAR, theme::kDivider},   {COLOR_WINDOW, theme::kWindow},
    {COLOR_HIGHLIGHT, theme::kAccent},    {COLOR_BTNFACE, theme::kFace},
    {COLOR_BTNHIGHLIGHT, theme::kWindow}, {COLOR_STATIC, theme::kWindow},
};

template <class Handle>
Handle Lookup(const std::map<int, Handle>& handles, int index)
{
    const auto found = handles.find(index);
    return found == handles.end() ? nullptr : found->second;
}

template <class Handle, class Object>
Selection<Handle, Object> SelectionOf(const HandleTable<Handle, Object>& table, HGDIOBJ object)
{
    const auto handle = static_cast<Handle>(object);
    return {handle, table.Find(handle)};
}

// Answers the previous selection, or null when the object is not of the table's kind.
template <class Handle, class Object>
HGDIOBJ Select(Selection<Handle, Object>& slot, const HandleTable<Handle, Object>& table,
               HGDIOBJ object)
{
    auto selection = SelectionOf(table, object);
    return selection.object ? std::exchange(slot, std::move(selection)).handle : nullptr;
}

template <class Description>
int Describe(const Description& value, int size, void* buffer)
{
    if (!buffer || std::cmp_less(size, sizeof value))
        return 0;
    *static_cast<Description*>(buffer) = value;
    return sizeof value;
}

} // namespace

namespace platform {

Graphics::Graphics()
{
    for (const auto& [index, color] : kSystemColors)
        m_systemBrushes[index] = CreateSolidBrush(color);
    m_stockObjects = {
        {WHITE_BRUSH, CreateSolidBrush(kWhite)},
        {DKGRAY_BRUSH, CreateSolidBrush(kDarkGray)},
        {HOLLOW_BRUSH, brushes.Add(std::make_shared<Brush>())},
        {BLACK_PEN, CreatePen(PS_SOLID, 1, kBlack)},
        {SYSTEM_FONT, AddFont({})},
    };
    m_boldSystemFont = AddFont({.lfWeight = FW_BOLD});

    m_initialState.target = SelectionOf(bitmaps, CreateCompatibleBitmap(nullptr, 1, 1));
    m_initialState.pen = SelectionOf(pens, StockObject(BLACK_PEN));
    m_initialState.brush = SelectionOf(brushes, StockObject(WHITE_BRUSH));
    m_initialState.font = SelectionOf(fonts, StockObject(SYSTEM_FONT));

    m_stockCount = Count();
    m_endOfStockHandles = NewHandleId();
}

HFONT Graphics::AddFont(const LOGFONTW& description)
{
    return fonts.Add(std::make_shared<Font>(description, m_fontLibrary.TypefaceFor(description)));
}

const Surface* Graphics::PictureOf(std::span<const BYTE> resource, DibKind kind)
{
    const auto [entry, isNew] = m_pictures.try_emplace(resource.data());
    std::optional<Surface>& picture = entry->second;
    if (isNew)
        picture = DecodeDib(resource, kind);
    return picture ? &*picture : nullptr;
}

HGDIOBJ Graphics::StockObject(int index) const
{
    return Lookup(m_stockObjects, index);
}

HBRUSH Graphics::SystemBrush(int colorIndex) const
{
    return Lookup(m_systemBrushes, colorIndex & ~SYS_COLOR_INDEX_FLAG);
}

bool Graphics::Delete(HGDIOBJ object)
{
    const bool isStock = std::cmp_less(ToParam(object), m_endOfStockHandles);
    const auto deleteFrom = [&]<class Handle, class Object>(HandleTable<Handle, Object>& table) {
        const auto handle = static_cast<Handle>(object);
        return (isStock ? table.Find(handle) : table.Remove(handle)) != nullptr;
    };
    return deleteFrom(bitmaps) || deleteFrom(brushes) || deleteFrom(pens) || deleteFrom(fonts) ||
           deleteFrom(regions);
}

std::size_t Graphics::Count() const
{
    return contexts.Count() + bitmaps.Count() + brushes.Count() + fonts.Count() + icons.Count() +
           pens.Count() + regions.Count();
}

std::size_t LiveGdiObjectCount()
{
    return Graphics::Current().LiveCount();
}

} // namespace platform

COLORREF GetSysColor(int index)
{
    const auto brush = Graphics::Current().brushes.Find(GetSysColorBrush(index));
    return brush ? *brush->color : kBlack;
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
        if (HGDIOBJ previous = Select(state.pen, graphics.pens, object))
            return previous;
        if (HGDIOBJ previous = Select(state.brush, graphics.brushes, object))
            return previous;
        if (HGDIOBJ previous = Select(state.font, graphics.fonts, object))
            return previous;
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
