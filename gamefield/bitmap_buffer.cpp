#include "gamefield/bitmap_buffer.h"

void CBitmapBuffer::DrawTo(HDC dc, POINT corner) const
{
    BitBlt(dc, corner.x, corner.y, m_size.cx, m_size.cy, Context(), 0, 0, SRCCOPY);
}

void CBitmapBuffer::SaveFrom(HDC dc, POINT corner)
{
    BitBlt(Context(), 0, 0, m_size.cx, m_size.cy, dc, corner.x, corner.y, SRCCOPY);
}
