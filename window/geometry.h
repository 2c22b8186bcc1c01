// Points, sizes and rectangles with operators. Each is usable wherever the platform's record is.
#pragma once

#include "platform/types.h"

// Declared ahead because the two types below return it by value; declaring such a function needs
// no complete type.
struct CeRect;

// May alias because CeRect hands out its corners as points.
struct [[gnu::may_alias]] CePoint;

// The layout must stay that of SIZE: a field or virtual function added here would break passing
// arrays of it to the platform.
struct CeSize : SIZE {
    CeSize();
    CeSize(int width, int height);
    CeSize(SIZE size);
    // Explicit, so that a position does not turn into an extent unnoticed.
    explicit CeSize(POINT point);
    // The width is in the low half and the height in the high half. Explicit, or any integer would
    // pass as a size.
    explicit CeSize(DWORD packed);

    bool operator==(const CeSize& other) const;
    void operator+=(SIZE size);
    void operator-=(SIZE size);

    CeSize operator-() const;
    CeSize operator+(SIZE size) const;
    CeSize operator-(SIZE size) const;
    CePoint operator+(POINT point) const;
    CePoint operator-(POINT point) const;
    CeRect operator+(const RECT* rect) const;
    CeRect operator-(const RECT* rect) const;
};

// Two of these must exactly cover a RECT, since TopLeft and BottomRight view it as an array of
// points. A new field or virtual function would break that.
struct [[gnu::may_alias]] CePoint : POINT {
    CePoint();
    CePoint(int initialX, int initialY);
    CePoint(POINT point);
    explicit CePoint(SIZE size);
    explicit CePoint(DWORD packed);

    bool operator==(const CePoint& other) const;
    // Compares x with cx and y with cy.
    bool operator==(SIZE size) const;

    void Offset(int dx, int dy);
    void Offset(POINT point);
    void Offset(SIZE size);
    void operator+=(POINT point);
    void operator+=(SIZE size);
    void operator-=(POINT point);
    void operator-=(SIZE size);

    CePoint operator-() const;
    CePoint operator+(POINT point) const;
    CePoint operator+(SIZE size) const;
    // Two points differ by a size, while a point less a size is another point.
    CeSize operator-(POINT point) const;
    CePoint operator-(SIZE size) const;
    CeRect operator+(const RECT* rect) const;
    CeRect operator-(const RECT* rect) const;
};

// Nothing keeps a rectangle normalised.
struct CeRect : RECT {
    CeRect();
    CeRect(int l, int t, int r, int b);
    CeRect(const RECT& rect);
    explicit CeRect(const RECT* rect);
    // The type of the second argument decides: from (10, 10), a SIZE of 5 by 5 ends at (15, 15),
    // but a POINT of (5, 5) is itself the end.
    CeRect(POINT topLeft, SIZE size);
    CeRect(POINT topLeft, POINT bottomRight);

    // Because of these conversions, `a += b` with two rectangles picks the const RECT* overload
    // and inflates a; joining them takes |=.
    operator RECT*();
    operator const RECT*() const;

    int Width() const;
    int Height() const;
    CeSize Size() const;
    // The reference is valid no longer than the rectangle itself.
    CePoint& TopLeft();
    CePoint& BottomRight();
    CePoint CenterPoint() const;

    BOOL IsRectEmpty() const;
    BOOL IsRectNull() const;
    BOOL PtInRect(POINT point) const;
    BOOL EqualRect(const RECT* other) const;
    bool operator==(const CeRect& other) const;

    void CopyRect(const RECT* source);
    void SetRect(int l, int t, int r, int b);
    void SetRect(POINT topLeft, POINT bottomRight);
    void SetRectEmpty();

    void OffsetRect(int dx, int dy);
    void OffsetRect(POINT point);
    void OffsetRect(SIZE size);
    void operator+=(POINT point);
    void operator+=(SIZE size);
    void operator-=(POINT point);
    void operator-=(SIZE size);
    // These move a copy; the overloads that take a pointer inflate it instead.
    CeRect operator+(POINT point) const;
    CeRect operator+(SIZE size) const;
    CeRect operator-(POINT point) const;
    CeRect operator-(SIZE size) const;

    // A rectangle as the amount stands for its width and height.
    void InflateRect(int dx, int dy);
    void InflateRect(SIZE size);
    void InflateRect(const RECT* amount);
    // One amount for each edge, positive outwards.
    void InflateRect(int l, int t, int r, int b);
    void DeflateRect(int dx, int dy);
    void DeflateRect(SIZE size);
    void DeflateRect(const RECT* amount);
    void DeflateRect(int l, int t, int r, int b);
    void operator+=(const RECT* amount);
    void operator-=(const RECT* amount);
    CeRect operator+(const RECT* amount) const;
    CeRect operator-(const RECT* amount) const;

    BOOL IntersectRect(const RECT* a, const RECT* b);
    BOOL UnionRect(const RECT* a, const RECT* b);
    BOOL SubtractRect(const RECT* a, const RECT* b);
    // Replaces this rectangle by the overlap, which is all zeros if there is none.
    void operator&=(const RECT& other);
    void operator|=(const RECT& other);
    CeRect operator&(const RECT& other) const;
    CeRect operator|(const RECT& other) const;

    void ScreenToClient(HWND window);
    void ClientToScreen(HWND window);
};

extern const RECT rcBlank;

// Empty when there is no such window.
CeRect ClientRectOf(HWND window);
// In screen coordinates and with the frame, whereas the client rectangle starts at (0, 0).
CeRect WindowRectOf(HWND window);

// The window's rectangle in the client coordinates of another one, usually its parent.
CeRect WindowRectIn(HWND window, HWND reference);
