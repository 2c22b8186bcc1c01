// An off-screen picture.
#pragma once

#include "platform/gdi_guards.h"

class CBitmapBuffer {
public:
    CBitmapBuffer() = default;
    CBitmapBuffer(HDC compatible, SIZE size) { Create(compatible, size); }

    // Replaces the picture that it had.
    void Create(HDC compatible, SIZE size);
    void Free();

    HDC Context() const { return m_hDC.get(); }
    SIZE Size() const { return {m_nWidth, m_nHeight}; }

    void DrawTo(HDC dc, POINT corner) const;

    // For keeping what lies under a picture that moves.
    void SaveFrom(HDC dc, POINT corner);
    void RestoreTo(HDC dc, POINT corner) const { DrawTo(dc, corner); }

private:
    // In this order, so that the bitmap outlives the context in which it is selected.
    OwnedBitmap m_hBitmap;
    OwnedHandle<HDC, DeleteDC> m_hDC;
    int m_nWidth = 0;
    int m_nHeight = 0;
};
