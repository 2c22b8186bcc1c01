// The record of one button in a CeIconButton strip: its icons, its look and its behaviour.
#pragma once

#include "platform/gdi_guards.h"
#include "window/geometry.h"

class CeIconButton;

class CeIconButtonBase {
public:
    // The frame styles. Any other value is a plain outline.
    static constexpr UINT kEdgeRaised = 5;
    static constexpr UINT kEdgeEtched = 6;
    static constexpr UINT kEdgeTopAndBottom = 160;

    // Of the rectangle only the right edge counts, as the button's width.
    CeIconButtonBase(WORD iconId, HINSTANCE instance, const RECT& rect, UINT id, int cx, int cy);
    CeIconButtonBase(const RECT& rect, UINT id);
    ~CeIconButtonBase();

    void Init(const RECT& rect, UINT id);

    UINT GetID() const;
    bool GetPressed() const;
    bool GetChecked() const;
    // Where the strip's last paint put the button.
    void GetButtonRect(RECT* rect) const;

    // The forms that adopt an icon take its height first.
    void SetIcon(WORD iconId, HINSTANCE instance, int cx, int cy);
    void SetIcon(HICON icon, int cy, int cx);
    void SetPressedIcon(WORD iconId, HINSTANCE instance);
    void SetPressedIcon(HICON icon, int cy, int cx);
    // Does nothing until the button is in a strip.
    void SetIconText(const WCHAR* text, const WCHAR* fontFace, int points, LONG weight, int italic,
                     int underline, BYTE quality, COLORREF color, int cx, int cy, bool arrow);

    void SetColors(COLORREF face, COLORREF pressed, bool gradient, COLORREF faceEnd,
                   COLORREF pressedEnd);
    void SetBorder(bool border, UINT edge, UINT edgeFlags, bool edgeStyled, COLORREF color);
    void DisplayArrow(bool arrow);
    void SetRounded(bool rounded);

    // A button that repeats must not have the id 2, which is the strip's click timer.
    void SetRepeat(bool repeat);
    void SetSupportsDoubleClick(bool supported);
    void SetSupportsContext(bool supported);
    // The text is never shown: it makes a tap-and-hold pass in silence.
    void SetToolTipText(const WCHAR* text);

    void SetChecked(bool checked, bool noRedraw);
    void SetPressed(bool pressed);

protected:
    friend class CeIconButton;

    static constexpr int kToolTipCapacity = 150;

    OwnedIcon m_hIcon;
    OwnedIcon m_hPressedIcon;
    COLORREF m_crFace = GetSysColor(COLOR_BTNFACE | SYS_COLOR_INDEX_FLAG);
    COLORREF m_crFaceEnd = m_crFace;
    COLORREF m_crPressed = GetSysColor(COLOR_BTNHIGHLIGHT | SYS_COLOR_INDEX_FLAG);
    COLORREF m_crPressedEnd = m_crPressed;
    COLORREF m_crBorder = RGB(0, 0, 0);
    int m_cxIcon = 0;
    int m_cyIcon = 0;
    UINT m_nID;
    UINT m_nEdge = kEdgeEtched;
    UINT m_nEdgeFlags = BF_RECT | BF_ADJUST | BF_MONO; // anything but 0 frames the down state
    bool m_bBorder = false;
    bool m_bEdgeStyled = true;
    bool m_bPressed = false;
    bool m_bRepeat = true;
    bool m_bChecked = false;
    bool m_bDoubleClick = false;
    bool m_bRounded = false;
    bool m_bGradient = false;
    bool m_bContext = false;
    bool m_bArrow = false;
    int m_nRepeatDelay = 300;
    CeIconButton* m_pOwner = nullptr;
    WCHAR m_szToolTip[kToolTipCapacity]{};
    RECT m_rcSize;
    CeRect m_rcButton;

private:
    CeIconButtonBase& operator=(CeIconButtonBase&& other) = default;

    bool IsDown() const;
    int ArrowWidth() const;
    void EndPress();
    void Redraw() const;

    // These two leave the face in `rect`.
    void PaintUpFrame(HDC hdc, CeRect& rect) const;
    void PaintDownFrame(HDC hdc, CeRect& rect) const;
    void PaintRoundedFace(HDC hdc) const;
    void PaintContent(HDC hdc, CeRect rect) const;
};
