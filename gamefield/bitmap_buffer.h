// An off-screen picture.
#pragma once

#include "platform/gdi_guards.h"

class CBitmapBuffer {
public:
    CBitmapBuffer(HDC compatible, SIZE size) : m_context(compatible, size), m_size(size) {}

    HDC Context() const { return m_context.Get(); }
    SIZE Size() const { return m_size; }

    void DrawTo(HDC dc, POINT corner) const;

    // For keeping what lies under a picture that moves.
    void SaveFrom(HDC dc, POINT corner);
    void RestoreTo(HDC dc, POINT corner) const { DrawTo(dc, corner); }

private:
    MemoryContext m_context;
    SIZE m_size;
};
