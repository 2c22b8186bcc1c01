/*
 * Offers rectangle functions that take pointers, on top of the by-value arithmetic in rect.h. Each
 * checks its pointers before using them. New values are worked out in full before they are stored,
 * so a result may be the same rectangle as an input.
 */
#include "platform/geometry.h"

#include "platform/gdi/rect.h"
#include "platform/gdi/region.h"

using namespace platform;

namespace {

// An empty result is still written, and FALSE then reports the emptiness. With a null pointer the
// callers answer FALSE without writing.
BOOL StoreResult(RECT* result, const RECT& value)
{
    *result = value;
    return !IsEmpty(value);
}

} // namespace

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom)
{
    const RECT value{left, top, right, bottom};
    return CopyRect(rect, &value);
}

BOOL SetRectEmpty(RECT* rect)
{
    return SetRect(rect, 0, 0, 0, 0);
}

BOOL CopyRect(RECT* destination, const RECT* source)
{
    if (!destination || !source)
        return FALSE;
    *destination = *source;
    return TRUE;
}

BOOL OffsetRect(RECT* rect, int dx, int dy)
{
    if (!rect)
        return FALSE;
    *rect = Moved(*rect, {dx, dy});
    return TRUE;
}

BOOL InflateRect(RECT* rect, int dx, int dy)
{
    if (!rect)
        return FALSE;
    *rect = Inset(*rect, -dx, -dy);
    return TRUE;
}

BOOL IsRectEmpty(const RECT* rect)
{
    return !rect || IsEmpty(*rect);
}

BOOL EqualRect(const RECT* a, const RECT* b)
{
    return a && b && a->left == b->left && a->top == b->top && a->right == b->right &&
           a->bottom == b->bottom;
}

BOOL PtInRect(const RECT* rect, POINT point)
{
    return rect && Contains(*rect, point);
}

BOOL IntersectRect(RECT* result, const RECT* a, const RECT* b)
{
    return result && a && b && StoreResult(result, Intersection(*a, *b));
}

BOOL UnionRect(RECT* result, const RECT* a, const RECT* b)
{
    return result && a && b && StoreResult(result, Enclosure(*a, *b));
}

BOOL SubtractRect(RECT* result, const RECT* a, const RECT* b)
{
    // The answer is the box around what remains, so only a cut across a full side shows. From a 10
    // by 10 square, removing the left 4 columns leaves 4 to 10, but removing a 4 by 4 corner
    // leaves the whole square.
    return result && a && b && StoreResult(result, (Region(*a) - *b).Bounds());
}
