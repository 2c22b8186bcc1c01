// How a strip lays out and paints its buttons, and how a button makes its icon from a text.
#include "platform/runtime.h"
#include "window/drawing.h"
#include "window/icon_button.h"
#include "window/scaling.h"
#include "window/window_context.h"

#include <cstdlib>
#include <initializer_list>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kArrowSize = 4;
constexpr int kCornerSize = 4;

void DrawThinLine(HDC hdc, COLORREF color, std::initializer_list<POINT> points)
{
    const ScopedPen pen(hdc, 1, color);
    Polyline(hdc, points.begin(), static_cast<int>(points.size()));
}

void DrawOutline(HDC hdc, const RECT& rect, COLORREF color)
{
    const ScopedPen pen(hdc, 1, color);
    const ScopedSelection brush(hdc, GetStockObject(HOLLOW_BRUSH));
    Rectangle(hdc, rect.left, rect.top, rect.right, rect.bottom);
}

// The frames leave in `rect` what lies inside them.
void DrawPlainFrame(HDC hdc, CeRect& rect, COLORREF color)
{
    DrawOutline(hdc, rect, color);
    rect.DeflateRect(1, 1);
}

void DrawTopAndBottomFrame(HDC hdc, CeRect& rect, COLORREF color)
{
    for (const LONG y : {rect.top, rect.bottom - 1})
        DrawThinLine(hdc, color, {{rect.left, y}, {rect.right, y}});
    rect.DeflateRect(0, 1);
}

void DrawEtchedFrame(HDC hdc, CeRect& rect, COLORREF color)
{
    const auto [left, top, right, bottom] = RECT(rect);
    FillSolidRect(hdc, rect, kWhite);
    DrawOutline(hdc, {left, top, right - 1, bottom - 1}, color);
    DrawThinLine(hdc, kWhite, {{right - 3, top + 1}, {left + 1, top + 1}, {left + 1, bottom - 2}});
    rect.DeflateRect(2, 2);
}

void DrawRaisedFrame(HDC hdc, CeRect& rect, COLORREF color)
{
    DrawPlainFrame(hdc, rect, color);
    DrawThinLine(hdc, kWhite, {{rect.left, rect.top}, {rect.left, rect.bottom}});
    ++rect.left;
}

// Centres the text and, if it fits, an arrow behind it.
void DrawIconText(HDC hdc, SIZE area, const WCHAR* text, COLORREF color, bool arrow)
{
    const auto length = static_cast<int>(wcslen(text));
    SIZE extent{};
    GetTextExtentExPointW(hdc, text, length, 0, nullptr, nullptr, &extent);
    const int arrowSize = SCALEX(kArrowSize);
    const bool showsArrow = arrow && extent.cx + arrowSize <= area.cx;
    const int x = (area.cx - extent.cx) / 2 - (showsArrow ? arrowSize : 0);

    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, color);
    ExtTextOutW(hdc, x, (area.cy - extent.cy) / 2, 0, nullptr, text, length, nullptr);
    if (showsArrow) {
        const POINT tip{x + extent.cx + SCALEX(2 * kArrowSize), area.cy / 2};
        DrawArrow(hdc, &tip, color, EDir::Up, arrowSize);
    }
}

OwnedBitmap FilledBitmap(HDC compatible, SIZE size, COLORREF color)
{
    OwnedBitmap bitmap(CreateCompatibleBitmap(compatible, size.cx, size.cy));
    PaintRect(MemoryContext(compatible, bitmap.get()).Get(), 0, 0, size.cx, size.cy, color);
    return bitmap;
}

} // namespace

int CeIconButton::OnEraseBkgnd(HDC, bool& bHandled)
{
    bHandled = true;
    return TRUE;
}

void CeIconButton::OnPaint(bool& bHandled)
{
    bHandled = true;
    const PaintContext paint(m_hWnd);
    if (!GetButtonFirst())
        return;

    CeRect area = ClientRectOf(m_hWnd);
    CeRect clip;
    GetClipBox(paint.Get(), &clip);
    if (clip.IsRectEmpty())
        clip = area;

    const MemoryContext offScreen(paint.Get(), area.Size());
    PaintBackground(offScreen.Get(), clip, ToParam(this), m_crBack);
    if (m_bEdge)
        DrawEdge(offScreen.Get(), &area, BDR_RAISEDOUTER, BF_RECT | BF_ADJUST | BF_MONO);
    LayOutAndPaintButtons(offScreen.Get(), area, clip);
    BitBlt(paint.Get(), clip.left, clip.top, clip.Width(), clip.Height(), offScreen.Get(),
           clip.left, clip.top, SRCCOPY);
}

void CeIconButton::LayOutAndPaintButtons(HDC hdc, const CeRect& area, const CeRect& clip)
{
    const auto isLined = [](const CeIconButtonBase* button) {
        return button->m_nEdge == CeIconButtonBase::kEdgeTopAndBottom;
    };

    int x = 0;
    const CeIconButtonBase* previous = nullptr;
    for (CeIconButtonBase* button : m_buttons) {
        if (previous && !isLined(previous) && isLined(button))
            ++x;
        const int right = x + button->m_rcSize.right + button->ArrowWidth();
        button->m_rcButton = {x, area.top, right, area.bottom};
        if (x <= clip.right && right >= clip.left)
            PaintButton(button, hdc);
        x = right + m_nPadding;
        previous = button;
    }
}

void CeIconButton::PaintButton(CeIconButtonBase* button, HDC hdc)
{
    CeRect face = button->m_rcButton;
    const auto paintFace = [&](COLORREF color, COLORREF gradientEnd) {
        if (button->m_bGradient)
            DrawSubtleGradient(&face, hdc, color, gradientEnd);
        else
            PaintBackground(hdc, face, button->m_nID, color);
    };

    if (!button->IsDown()) {
        button->PaintUpFrame(hdc, face);
        paintFace(button->m_crFace, button->m_crFaceEnd);
    } else if (button->m_bRounded) {
        button->PaintRoundedFace(hdc);
    } else {
        button->PaintDownFrame(hdc, face);
        paintFace(button->m_crPressed, button->m_crPressedEnd);
    }
    button->PaintContent(hdc, face);
}

void CeIconButton::PaintBackground(HDC hdc, const RECT& rect, WPARAM subject, COLORREF color)
{
    IconButtonBkgnd request{hdc, rect, m_hWnd};
    if (SendMessageW(GetParent(), UM_ICONBUTTON_BKGND, subject, ToParam(&request)) == 0)
        FillSolidRect(hdc, rect, color);
}

void CeIconButtonBase::PaintUpFrame(HDC hdc, CeRect& rect) const
{
    if (!m_bBorder)
        return;
    if (m_bEdgeStyled && m_nEdge == kEdgeEtched)
        DrawEtchedFrame(hdc, rect, m_crBorder);
    else if (m_bEdgeStyled && m_nEdge == kEdgeTopAndBottom)
        DrawTopAndBottomFrame(hdc, rect, m_crBorder);
    else if (!m_bEdgeStyled && m_nEdge == kEdgeRaised)
        DrawRaisedFrame(hdc, rect, m_crBorder);
    else
        DrawPlainFrame(hdc, rect, m_crBorder);
}

void CeIconButtonBase::PaintDownFrame(HDC hdc, CeRect& rect) const
{
    if ((m_bBorder && !m_bEdgeStyled) || m_nEdgeFlags != 0)
        DrawPlainFrame(hdc, rect, m_crBorder);
    if (m_nEdge == kEdgeTopAndBottom)
        DrawTopAndBottomFrame(hdc, rect, m_crBorder);
}

void CeIconButtonBase::PaintRoundedFace(HDC hdc) const
{
    const OwnedBrush brush(CreateSolidBrush(m_crPressed));
    const OwnedPen noPen(CreatePen(PS_NULL, g_HIDPI_BorderPixels, kBlack));
    const ScopedContextState state(hdc);
    SelectObject(hdc, brush.get());
    if (!m_bBorder)
        SelectObject(hdc, noPen.get());

    FillSolidRect(hdc, m_rcButton, m_crFace);
    RoundRect(hdc, m_rcButton.left, m_rcButton.top, m_rcButton.right, m_rcButton.bottom,
              SCALEX(kCornerSize), SCALEY(kCornerSize));
}

void CeIconButtonBase::PaintContent(HDC hdc, CeRect rect) const
{
    if (m_bArrow) {
        CeRect arrow = rect;
        rect.right -= ArrowWidth();
        arrow.left = rect.right;
        const POINT tip = arrow.CenterPoint();
        DrawArrow(hdc, &tip, kBlack, EDir::Down, SCALEY(kArrowSize));
    }
    if (const OwnedIcon& icon = IsDown() && m_hPressedIcon ? m_hPressedIcon : m_hIcon) {
        const CePoint corner = rect.CenterPoint() - CeSize(m_cxIcon / 2, m_cyIcon / 2);
        DrawIconEx(hdc, corner.x, corner.y, icon.get(), 0, 0, 0, nullptr, DI_NORMAL);
    }
}

void CeIconButtonBase::SetIconText(const WCHAR* text, const WCHAR* fontFace, int points,
                                   LONG weight, int italic, int underline, BYTE quality,
                                   COLORREF color, int cx, int cy, bool arrow)
{
    if (!m_pOwner)
        return;

    const SIZE size{std::abs(cx), std::abs(cy)};
    const ClientContext window(m_pOwner->m_hWnd);
    const OwnedBitmap mask = FilledBitmap(window.Get(), size, kWhite);
    const OwnedBitmap ink = FilledBitmap(window.Get(), size, kBlack);
    const OwnedFont font(
        GetNewFont(window.Get(), fontFace, points, weight, italic, underline, quality, 0));
    {
        const MemoryContext onMask(window.Get(), mask.get());
        const ScopedSelection selection(onMask.Get(), font.get());
        DrawIconText(onMask.Get(), size, text, color, arrow);
    }
    const ICONINFO info{.fIcon = TRUE, .hbmMask = mask.get(), .hbmColor = ink.get()};
    SetIcon(CreateIconIndirect(&info), size.cy, size.cx);
}
