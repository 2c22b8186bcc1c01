/*
 * Fills the handle tables with the stock objects and keeps those apart from what the program makes
 * later. The constructor makes brushes, pens and fonts first, then the initial drawing state that
 * selects some of them, and last records how many objects exist and where their handles end.
 * Delete relies on that boundary, and LiveCount on that number.
 */
#include "platform/gdi/graphics.h"

#include "platform/gdi/theme.h"

namespace platform {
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

} // namespace

Graphics::Graphics()
{
    // The creation functions called here reach the tables through Graphics::Current(), so the
    // service must already answer with this object while its constructor runs.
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

    // The selections share ownership of their objects, so every context that copies this state has
    // something valid in each slot, even before a bitmap is selected.
    m_initialState.target = SelectionOf(bitmaps, CreateCompatibleBitmap(nullptr, 1, 1));
    m_initialState.pen = SelectionOf(pens, StockObject(BLACK_PEN));
    m_initialState.brush = SelectionOf(brushes, StockObject(WHITE_BRUSH));
    m_initialState.font = SelectionOf(fonts, StockObject(SYSTEM_FONT));

    // These two lines must stay last, because whatever is added after them counts as the program's
    // own. The fresh id serves as the boundary, and lower handles are stock.
    m_stockCount = Count();
    m_endOfStockHandles = NewHandleId();
}

HFONT Graphics::AddFont(const LOGFONTW& description)
{
    return fonts.Add(std::make_shared<Font>(description, m_fontLibrary.TypefaceFor(description)));
}

const Surface* Graphics::PictureOf(std::span<const BYTE> resource, DibKind kind)
{
    // The address of the bytes is the key, so a resource must stay in place. A failed decode is
    // stored as well and is not tried again.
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
    // Dropping the flag lets a plain colour index and a flagged one find the same brush.
    return Lookup(m_systemBrushes, colorIndex & ~SYS_COLOR_INDEX_FLAG);
}

bool Graphics::Delete(HGDIOBJ object)
{
    const bool isStock = std::cmp_less(ToParam(object), m_endOfStockHandles);
    const auto deleteFrom = [&]<class Handle, class Object>(HandleTable<Handle, Object>& table) {
        const auto handle = static_cast<Handle>(object);
        // Deleting a stock object answers true but leaves it in its table, so the contexts and
        // later callers keep it.
        return (isStock ? table.Find(handle) : table.Remove(handle)) != nullptr;
    };
    // A handle does not tell its kind, so the tables are tried in turn until one knows it.
    // Contexts and icons are not among them, as they have their own functions.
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
