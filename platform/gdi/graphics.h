// Holds every drawing object behind its handle, the stock objects among them.
#pragma once

#include "platform/gdi/dib.h"
#include "platform/gdi/font_library.h"
#include "platform/gdi/objects.h"
#include "platform/kernel/handle_table.h"
#include "platform/kernel/service.h"

#include <map>

namespace platform {

struct Icon {
    std::vector<Surface> pictures; // from the smallest to the largest
    SIZE naturalSize;
};

class Graphics : public Service<Graphics> {
public:
    Graphics();

    HFONT AddFont(const LOGFONTW& description);
    // Null when the bytes are no picture. Each resource is decoded once.
    const Surface* PictureOf(std::span<const BYTE> resource, DibKind kind);

    HGDIOBJ StockObject(int index) const;
    HBRUSH SystemBrush(int colorIndex) const;
    HFONT BoldSystemFont() const { return m_boldSystemFont; }
    const DrawingState& InitialState() const { return m_initialState; }

    bool Delete(HGDIOBJ object);
    std::size_t LiveCount() const { return Count() - m_stockCount; }

    HandleTable<HDC, DeviceContext> contexts;
    HandleTable<HBITMAP, Surface> bitmaps;
    HandleTable<HBRUSH, Brush> brushes;
    HandleTable<HFONT, Font> fonts;
    HandleTable<HICON, Icon> icons;
    HandleTable<HPEN, Pen> pens;
    HandleTable<HRGN, Region> regions;

private:
    std::size_t Count() const;

    FontLibrary m_fontLibrary;
    std::map<const BYTE*, std::optional<Surface>> m_pictures;

    std::map<int, HGDIOBJ> m_stockObjects;
    std::map<int, HBRUSH> m_systemBrushes;
    HFONT m_boldSystemFont = nullptr;
    DrawingState m_initialState;
    std::size_t m_stockCount = 0;
    UINT_PTR m_endOfStockHandles = 0;
};

template <class Handle, class Object>
Selection<Handle, Object> SelectionOf(const HandleTable<Handle, Object>& table, HGDIOBJ object)
{
    const auto handle = static_cast<Handle>(object);
    return {handle, table.Find(handle)};
}

// Runs `action` on the context behind a handle. Answers what it answers, TRUE if that is nothing,
// and zero for a bad handle.
template <class Action>
auto WithContext(HDC dc, Action action)
{
    using Result = std::invoke_result_t<Action, DeviceContext&>;
    const auto context = Graphics::Current().contexts.Find(dc);
    if constexpr (std::is_void_v<Result>) {
        if (context)
            action(*context);
        return context ? TRUE : FALSE;
    } else {
        return context ? action(*context) : Result{};
    }
}

} // namespace platform
