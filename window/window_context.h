// A window's device context for the length of a scope.
#pragma once

#include "platform/windowing.h"

// For the answer to WM_PAINT.
class PaintContext {
public:
    explicit PaintContext(HWND hWnd) : m_hWnd(hWnd) { BeginPaint(m_hWnd, &m_paint); }
    ~PaintContext() { EndPaint(m_hWnd, &m_paint); }
    PaintContext(const PaintContext&) = delete;
    PaintContext& operator=(const PaintContext&) = delete;

    HDC Get() const { return m_paint.hdc; }

private:
    HWND m_hWnd;
    PAINTSTRUCT m_paint{};
};

// For drawing at any other time. No window stands for the screen.
class ClientContext {
public:
    explicit ClientContext(HWND hWnd) : m_hWnd(hWnd), m_hdc(GetDC(hWnd)) {}
    ~ClientContext() { ReleaseDC(m_hWnd, m_hdc); }
    ClientContext(const ClientContext&) = delete;
    ClientContext& operator=(const ClientContext&) = delete;

    HDC Get() const { return m_hdc; }

private:
    HWND m_hWnd;
    HDC m_hdc;
};
