/*
 * Does the arithmetic for points, sizes and rectangles and forwards the rest to the platform's
 * rectangle functions. The overloads reduce to a few basic operations: moving ends in OffsetRect,
 * growing and shrinking in InflateRect. With a point or a size, + and - move a rectangle; with a
 * pointer to a rectangle they grow or shrink it. The functions at the end read a window's
 * rectangle.
 */
#include "window/geometry.h"

#include "platform/geometry.h"
#include "platform/windowing.h"

// The extern declaration in the header gives this external linkage; const alone would make it
// local to this source.
const RECT rcBlank{};

CeSize::CeSize() : SIZE{} {}

CeSize::CeSize(int width, int height) : SIZE{width, height} {}

CeSize::CeSize(SIZE size) : SIZE(size) {}

CeSize::CeSize(POINT point) : SIZE{point.x, point.y} {}

CeSize::CeSize(DWORD packed) : CeSize(CePoint(packed)) {}

bool CeSize::operator==(const CeSize& other) const
{
    return cx == other.cx && cy == other.cy;
}

void CeSize::operator+=(SIZE size)
{
    *this = *this + size;
}

void CeSize::operator-=(SIZE size)
{
    *this = *this - size;
}

CeSize CeSize::operator-() const
{
    return {-cx, -cy};
}

CeSize CeSize::operator+(SIZE size) const
{
    return {cx + size.cx, cy + size.cy};
}

CeSize CeSize::operator-(SIZE size) const
{
    return {cx - size.cx, cy - size.cy};
}

CePoint CeSize::operator+(POINT point) const
{
    return {cx + point.x, cy + point.y};
}

CePoint CeSize::operator-(POINT point) const
{
    return {cx - point.x, cy - point.y};
}

CeRect CeSize::operator+(const RECT* rect) const
{
    return CeRect(rect) + *this;
}

// Yields the rectangle moved back by the size, despite the order of the operands.
CeRect CeSize::operator-(const RECT* rect) const
{
    return CeRect(rect) - *this;
}

CePoint::CePoint() : POINT{} {}

CePoint::CePoint(int initialX, int initialY) : POINT{initialX, initialY} {}

CePoint::CePoint(POINT point) : POINT(point) {}

CePoint::CePoint(SIZE size) : POINT{size.cx, size.cy} {}

// Both halves are signed 16-bit numbers, as in mouse messages: 0xFFF60014 gives x 20 and y -10.
CePoint::CePoint(DWORD packed)
    : POINT{static_cast<SHORT>(LOWORD(packed)), static_cast<SHORT>(HIWORD(packed))}
{
}

bool CePoint::operator==(const CePoint& other) const
{
    return x == other.x && y == other.y;
}

bool CePoint::operator==(SIZE size) const
{
    return *this == CePoint(size);
}

void CePoint::Offset(int dx, int dy)
{
    x += dx;
    y += dy;
}

void CePoint::Offset(POINT point)
{
    Offset(point.x, point.y);
}

void CePoint::Offset(SIZE size)
{
    Offset(size.cx, size.cy);
}

void CePoint::operator+=(POINT point)
{
    Offset(point);
}

void CePoint::operator+=(SIZE size)
{
    Offset(size);
}

void CePoint::operator-=(POINT point)
{
    Offset(-point.x, -point.y);
}

void CePoint::operator-=(SIZE size)
{
    Offset(-size.cx, -size.cy);
}

CePoint CePoint::operator-() const
{
    return {-x, -y};
}

CePoint CePoint::operator+(POINT point) const
{
    return {x + point.x, y + point.y};
}

CePoint CePoint::operator+(SIZE size) const
{
    return {x + size.cx, y + size.cy};
}

CeSize CePoint::operator-(POINT point) const
{
    return {x - point.x, y - point.y};
}

CePoint CePoint::operator-(SIZE size) const
{
    return {x - size.cx, y - size.cy};
}

CeRect CePoint::operator+(const RECT* rect) const
{
    return CeRect(rect) + *this;
}

CeRect CePoint::operator-(const RECT* rect) const
{
    return CeRect(rect) - *this;
}

CeRect::CeRect() : RECT{} {}

CeRect::CeRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}

CeRect::CeRect(const RECT& rect) : RECT(rect) {}

// Starts from zeros, so that a copy that fails still leaves defined edges.
CeRect::CeRect(const RECT* rect) : CeRect()
{
    CopyRect(rect);
}

CeRect::CeRect(POINT topLeft, SIZE size) : CeRect(topLeft, CePoint(topLeft) + size) {}

CeRect::CeRect(POINT topLeft, POINT bottomRight)
    : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}
{
}

CeRect::operator RECT*()
{
    return this;
}

CeRect::operator const RECT*() const
{
    return this;
}

int CeRect::Width() const
{
    return right - left;
}

int CeRect::Height() const
{
    return bottom - top;
}

CeSize CeRect::Size() const
{
    return {Width(), Height()};
}

// RECT's four fields lie in memory as two points: left and top, then right and bottom. The result
// refers into the rectangle, so writing to it moves that corner alone.
CePoint& CeRect::TopLeft()
{
    return reinterpret_cast<CePoint*>(this)[0];
}

CePoint& CeRect::BottomRight()
{
    return reinterpret_cast<CePoint*>(this)[1];
}

CePoint CeRect::CenterPoint() const
{
    // Odd sums are cut towards zero: edges 0 and 5 give 2, edges -5 and 0 give -2.
    return {(left + right) / 2, (top + bottom) / 2};
}

BOOL CeRect::IsRectEmpty() const
{
    // True when the width or height is zero or negative. The :: is needed because the member hides
    // the platform's function.
    return ::IsRectEmpty(this);
}

BOOL CeRect::IsRectNull() const
{
    // Only four zeros count: {5, 5, 5, 5} is empty but not null.
    return *this == CeRect();
}

BOOL CeRect::PtInRect(POINT point) const
{
    // The left and top edges are inside, the right and bottom ones outside.
    return ::PtInRect(this, point);
}

BOOL CeRect::EqualRect(const RECT* other) const
{
    return ::EqualRect(this, other);
}

bool CeRect::operator==(const CeRect& other) const
{
    return EqualRect(&other);
}

void CeRect::CopyRect(const RECT* source)
{
    ::CopyRect(this, source);
}

void CeRect::SetRect(int l, int t, int r, int b)
{
    ::SetRect(this, l, t, r, b);
}

void CeRect::SetRect(POINT topLeft, POINT bottomRight)
{
    SetRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

void CeRect::SetRectEmpty()
{
    ::SetRectEmpty(this);
}

void CeRect::OffsetRect(int dx, int dy)
{
    ::OffsetRect(this, dx, dy);
}

void CeRect::OffsetRect(POINT point)
{
    OffsetRect(point.x, point.y);
}

void CeRect::OffsetRect(SIZE size)
{
    OffsetRect(size.cx, size.cy);
}

void CeRect::operator+=(POINT point)
{
    OffsetRect(point);
}

void CeRect::operator+=(SIZE size)
{
    OffsetRect(size);
}

void CeRect::operator-=(POINT point)
{
    OffsetRect(-point.x, -point.y);
}

void CeRect::operator-=(SIZE size)
{
    OffsetRect(-size.cx, -size.cy);
}

CeRect CeRect::operator+(POINT point) const
{
    CeRect moved = *this;
    moved += point;
    return moved;
}

CeRect CeRect::operator+(SIZE size) const
{
    return *this + CePoint(size);
}

CeRect CeRect::operator-(POINT point) const
{
    return *this + -CePoint(point);
}

CeRect CeRect::operator-(SIZE size) const
{
    return *this + -CePoint(size);
}

// Both opposite sides move, so the width grows by twice dx: {10, 10, 20, 20} by 2 and 3 gives {8,
// 7, 22, 23}.
void CeRect::InflateRect(int dx, int dy)
{
    ::InflateRect(this, dx, dy);
}

void CeRect::InflateRect(SIZE size)
{
    InflateRect(size.cx, size.cy);
}

void CeRect::InflateRect(const RECT* amount)
{
    // The position of the amount has no effect: {1, 1, 3, 4} adds 2 at the left and right and 3 at
    // the top and bottom.
    InflateRect(CeRect(amount).Size());
}

void CeRect::InflateRect(int l, int t, int r, int b)
{
    SetRect(left - l, top - t, right + r, bottom + b);
}

void CeRect::DeflateRect(int dx, int dy)
{
    InflateRect(-dx, -dy);
}

void CeRect::DeflateRect(SIZE size)
{
    DeflateRect(size.cx, size.cy);
}

void CeRect::DeflateRect(const RECT* amount)
{
    DeflateRect(CeRect(amount).Size());
}

void CeRect::DeflateRect(int l, int t, int r, int b)
{
    // Nothing stops the edges from crossing: {0, 0, 4, 4} less 3 on each side becomes {3, 3, 1,
    // 1}.
    InflateRect(-l, -t, -r, -b);
}

void CeRect::operator+=(const RECT* amount)
{
    InflateRect(amount);
}

void CeRect::operator-=(const RECT* amount)
{
    DeflateRect(amount);
}

CeRect CeRect::operator+(const RECT* amount) const
{
    CeRect inflated = *this;
    inflated += amount;
    return inflated;
}

CeRect CeRect::operator-(const RECT* amount) const
{
    CeRect deflated = *this;
    deflated -= amount;
    return deflated;
}

BOOL CeRect::IntersectRect(const RECT* a, const RECT* b)
{
    // Returns FALSE and leaves four zeros if the two do not overlap; sharing an edge is no
    // overlap.
    return ::IntersectRect(this, a, b);
}

BOOL CeRect::UnionRect(const RECT* a, const RECT* b)
{
    // An empty rectangle is left out of the union, so its position does not stretch the result.
    return ::UnionRect(this, a, b);
}

BOOL CeRect::SubtractRect(const RECT* a, const RECT* b)
{
    // The result must be one rectangle, so b cuts only where it spans the full width or height of
    // a: {0, 0, 10, 10} less {5, 0, 10, 10} is {0, 0, 5, 10}, but less {5, 5, 10, 10} it stays
    // whole.
    return ::SubtractRect(this, a, b);
}

void CeRect::operator&=(const RECT& other)
{
    *this = *this & other;
}

void CeRect::operator|=(const RECT& other)
{
    *this = *this | other;
}

CeRect CeRect::operator&(const RECT& other) const
{
    CeRect common;
    common.IntersectRect(this, &other);
    return common;
}

CeRect CeRect::operator|(const RECT& other) const
{
    CeRect bounds;
    bounds.UnionRect(this, &other);
    return bounds;
}

void CeRect::ScreenToClient(HWND window)
{
    ::ScreenToClient(window, &TopLeft());
    ::ScreenToClient(window, &BottomRight());
}

void CeRect::ClientToScreen(HWND window)
{
    ::ClientToScreen(window, &TopLeft());
    ::ClientToScreen(window, &BottomRight());
}

CeRect ClientRectOf(HWND window)
{
    CeRect rect;
    GetClientRect(window, &rect);
    return rect;
}

CeRect WindowRectOf(HWND window)
{
    CeRect rect;
    GetWindowRect(window, &rect);
    return rect;
}

CeRect WindowRectIn(HWND window, HWND reference)
{
    CeRect rect = WindowRectOf(window);
    // If the reference's client area starts at (100, 50) on the screen, a corner at (110, 70)
    // becomes (10, 20).
    rect.ScreenToClient(reference);
    return rect;
}
