// The scalar types, handles and plain records that every other platform header is written in.
#pragma once

#include <cstddef>
#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using SHORT = std::int16_t;
using LONG = std::int32_t;
using UINT = unsigned int;
using WCHAR = char16_t;
using HRESULT = LONG;
using ATOM = WORD;
using COLORREF = DWORD;

// Whatever may carry a pointer or a handle is as wide as one.
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using DWORD_PTR = std::uintptr_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;

constexpr BOOL FALSE = 0;
constexpr BOOL TRUE = 1;

// Handles are checked ids and never addresses; the types they point to do not exist.
using HANDLE = void*;
using HGDIOBJ = void*;
using HACCEL = struct AcceleratorsId*;
using HBITMAP = struct BitmapId*;
using HBRUSH = struct BrushId*;
using HDC = struct DeviceContextId*;
using HFONT = struct FontId*;
using HICON = struct IconId*;
using HCURSOR = HICON;
using HINSTANCE = struct ModuleId*;
using HMODULE = HINSTANCE;
using HMENU = struct MenuId*;
using HPEN = struct PenId*;
using HRGN = struct RegionId*;
using HWND = struct WindowId*;

struct POINT {
    LONG x;
    LONG y;
};

struct SIZE {
    LONG cx;
    LONG cy;
};

// The right and bottom edges lie outside the rectangle.
struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

constexpr BYTE LOBYTE(UINT_PTR value)
{
    return static_cast<BYTE>(value);
}
constexpr BYTE HIBYTE(UINT_PTR value)
{
    return static_cast<BYTE>(value >> 8);
}
constexpr WORD LOWORD(UINT_PTR value)
{
    return static_cast<WORD>(value);
}
constexpr WORD HIWORD(UINT_PTR value)
{
    return static_cast<WORD>(value >> 16);
}
constexpr DWORD MAKELONG(UINT_PTR low, UINT_PTR high)
{
    return LOWORD(low) | DWORD{LOWORD(high)} << 16;
}
constexpr WPARAM MAKEWPARAM(UINT_PTR low, UINT_PTR high)
{
    return MAKELONG(low, high);
}
constexpr LPARAM MAKELPARAM(UINT_PTR low, UINT_PTR high)
{
    return MAKELONG(low, high);
}

constexpr COLORREF RGB(int red, int green, int blue)
{
    return LOBYTE(red) | LOBYTE(green) << 8 | LOBYTE(blue) << 16;
}
constexpr BYTE GetRValue(COLORREF color)
{
    return LOBYTE(color);
}
constexpr BYTE GetGValue(COLORREF color)
{
    return LOBYTE(color >> 8);
}
constexpr BYTE GetBValue(COLORREF color)
{
    return LOBYTE(color >> 16);
}

// A resource is named by a text or, in the same argument, by a 16-bit number.
inline const WCHAR* MAKEINTRESOURCE(UINT id)
{
    return reinterpret_cast<const WCHAR*>(UINT_PTR{LOWORD(id)});
}
inline bool IS_INTRESOURCE(const WCHAR* name)
{
    return reinterpret_cast<UINT_PTR>(name) <= 0xFFFF;
}

// A pointer or handle as a message parameter or window long, and back again.
template <class T>
LPARAM ToParam(T* pointer)
{
    return reinterpret_cast<LPARAM>(pointer);
}

template <class Pointer>
Pointer FromParam(UINT_PTR parameter)
{
    return reinterpret_cast<Pointer>(parameter);
}
