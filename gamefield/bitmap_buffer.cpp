/*
 * Pairs a bitmap with a memory context of its own and copies pictures between that and other
 * contexts.
 */
#include "gamefield/bitmap_buffer.h"

void CBitmapBuffer::Create(HDC compatible, SIZE size)
{
    Free();
    m_nWidth = size.cx;
    m_nHeight = size.cy;
    m_hBitmap.reset(CreateCompatibleBitmap(compatible, m_nWidth, m_nHeight));
    m_hDC.reset(CreateCompatibleDC(compatible));
    SelectObject(Context(), m_hBitmap.get());
}

void CBitmapBuffer::Free()
{
    // The context goes first, as GDI does not delete a bitmap that is still selected.
    m_hDC.reset();
    m_hBitmap.reset();
}

void CBitmapBuffer::DrawTo(HDC dc, POINT corner) const
{
    BitBlt(dc, corner.x, corner.y, m_nWidth, m_nHeight, Context(), 0, 0, SRCCOPY);
}

void CBitmapBuffer::SaveFrom(HDC dc, POINT corner)
{
    BitBlt(Context(), 0, 0, m_nWidth, m_nHeight, dc, corner.x, corner.y, SRCCOPY);
}
