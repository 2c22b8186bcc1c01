// Owners and scopes for drawing objects, so that no path leaks one or leaves it selected.
#pragma once

#include "platform/gdi.h"

#include <memory>
#include <type_traits>

// Owns a handle that `Free` releases.
template <class Handle, auto Free>
using OwnedHandle =
    std::unique_ptr<std::remove_pointer_t<Handle>, std::integral_constant<decltype(Free), Free>>;

using OwnedBitmap = OwnedHandle<HBITMAP, DeleteObject>;
using OwnedBrush = OwnedHandle<HBRUSH, DeleteObject>;
using OwnedFont = OwnedHandle<HFONT, DeleteObject>;
using OwnedPen = OwnedHandle<HPEN, DeleteObject>;
using OwnedRegion = OwnedHandle<HRGN, DeleteObject>;
using OwnedIcon = OwnedHandle<HICON, DestroyIcon>;

// Selects an object, and the previous one again at the end of the scope.
class ScopedSelection {
public:
    ScopedSelection(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(SelectObject(dc, object)) {}
    ~ScopedSelection() { SelectObject(m_dc, m_previous); }
    ScopedSelection(const ScopedSelection&) = delete;
    ScopedSelection& operator=(const ScopedSelection&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

// Draws with a solid pen of its own until the end of the scope.
class ScopedPen {
public:
    ScopedPen(HDC dc, int width, COLORREF color)
        : m_pen(CreatePen(PS_SOLID, width, color)), m_selection(dc, m_pen.get())
    {
    }

private:
    OwnedPen m_pen;
    ScopedSelection m_selection;
};

// Puts back a context's objects, colours and clipping at the end of the scope.
class ScopedContextState {
public:
    explicit ScopedContextState(HDC dc) : m_dc(dc), m_level(SaveDC(dc)) {}
    ~ScopedContextState() { RestoreDC(m_dc, m_level); }
    ScopedContextState(const ScopedContextState&) = delete;
    ScopedContextState& operator=(const ScopedContextState&) = delete;

private:
    HDC m_dc;
    int m_level;
};

// A memory context, on a new bitmap of its own or on one that it borrows.
class MemoryContext {
public:
    MemoryContext(HDC compatible, HBITMAP bitmap) : m_dc(CreateCompatibleDC(compatible))
    {
        SelectObject(Get(), bitmap);
    }

    MemoryContext(HDC compatible, SIZE size)
        : m_bitmap(CreateCompatibleBitmap(compatible, size.cx, size.cy)),
          m_dc(CreateCompatibleDC(compatible))
    {
        SelectObject(Get(), m_bitmap.get());
    }

    HDC Get() const { return m_dc.get(); }

private:
    OwnedBitmap m_bitmap;
    OwnedHandle<HDC, DeleteDC> m_dc;
};

inline void FillSolidRect(HDC dc, const RECT& rect, COLORREF color)
{
    FillRect(dc, &rect, OwnedBrush(CreateSolidBrush(color)).get());
}

// All zero for a bad handle.
inline SIZE BitmapSize(HBITMAP bitmap)
{
    BITMAP description{};
    GetObjectW(bitmap, sizeof description, &description);
    return {description.bmWidth, description.bmHeight};
}
