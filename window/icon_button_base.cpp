#include "window/icon_button_base.h"

#include "platform/runtime.h"
#include "window/icon_button.h"
#include "window/scaling.h"

namespace {

constexpr int kArrowWidth = 10;
constexpr int kPressedIconPixels = 16;

HICON LoadSmallIcon(WORD iconId, HINSTANCE instance)
{
    return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCE(iconId), IMAGE_ICON,
                                         g_HIDPI_IconPixels, g_HIDPI_IconPixels, LR_DEFAULTCOLOR));
}

} // namespace

CeIconButtonBase::CeIconButtonBase(WORD iconId, HINSTANCE instance, const RECT& rect, UINT id,
                                   int cx, int cy)
    : CeIconButtonBase(rect, id)
{
    SetIcon(iconId != 0 ? LoadSmallIcon(iconId, instance) : nullptr, cy, cx);
    if (m_rcSize.right == 0)
        m_rcSize.right = cx;
}

CeIconButtonBase::CeIconButtonBase(const RECT& rect, UINT id) : m_nID(id), m_rcSize(rect) {}

CeIconButtonBase::~CeIconButtonBase() = default;

void CeIconButtonBase::Init(const RECT& rect, UINT id)
{
    CeIconButtonBase fresh(rect, id);
    fresh.m_rcButton = m_rcButton;
    *this = std::move(fresh);
}

UINT CeIconButtonBase::GetID() const
{
    return m_nID;
}

bool CeIconButtonBase::GetPressed() const
{
    return m_bPressed;
}

bool CeIconButtonBase::GetChecked() const
{
    return m_bChecked;
}

void CeIconButtonBase::GetButtonRect(RECT* rect) const
{
    *rect = m_rcButton;
}

void CeIconButtonBase::SetIcon(WORD iconId, HINSTANCE instance, int cx, int cy)
{
    SetIcon(LoadSmallIcon(iconId, instance), cy, cx);
}

void CeIconButtonBase::SetIcon(HICON icon, int cy, int cx)
{
    m_hIcon.reset(icon);
    m_cxIcon = cx;
    m_cyIcon = cy;
    Redraw();
}

void CeIconButtonBase::SetPressedIcon(WORD iconId, HINSTANCE instance)
{
    SetPressedIcon(LoadIconW(instance, MAKEINTRESOURCE(iconId)), kPressedIconPixels,
                   kPressedIconPixels);
}

void CeIconButtonBase::SetPressedIcon(HICON icon, int cy, int cx)
{
    m_hPressedIcon.reset(icon);
    m_cxIcon = cx;
    m_cyIcon = cy;
    Redraw();
}

void CeIconButtonBase::SetColors(COLORREF face, COLORREF pressed, bool gradient, COLORREF faceEnd,
                                 COLORREF pressedEnd)
{
    m_crFace = face;
    m_crPressed = pressed;
    m_bGradient = gradient;
    m_crFaceEnd = faceEnd;
    m_crPressedEnd = pressedEnd;
    Redraw();
}

void CeIconButtonBase::SetBorder(bool border, UINT edge, UINT edgeFlags, bool edgeStyled,
                                 COLORREF color)
{
    m_bBorder = border;
    m_nEdge = edge;
    m_nEdgeFlags = edgeFlags;
    m_bEdgeStyled = edgeStyled;
    m_crBorder = color;
    Redraw();
}

void CeIconButtonBase::DisplayArrow(bool arrow)
{
    m_bArrow = arrow;
    Redraw();
}

void CeIconButtonBase::SetRounded(bool rounded)
{
    m_bRounded = rounded;
    Redraw();
}

void CeIconButtonBase::SetRepeat(bool repeat)
{
    m_bRepeat = repeat;
}

void CeIconButtonBase::SetSupportsDoubleClick(bool supported)
{
    m_bDoubleClick = supported;
}

void CeIconButtonBase::SetSupportsContext(bool supported)
{
    m_bContext = supported;
}

void CeIconButtonBase::SetToolTipText(const WCHAR* text)
{
    wcsncpy(m_szToolTip, text ? text : u"", kToolTipCapacity - 1);
}

void CeIconButtonBase::SetChecked(bool checked, bool noRedraw)
{
    m_bChecked = checked;
    EndPress();
    if (!noRedraw)
        Redraw();
}

void CeIconButtonBase::SetPressed(bool pressed)
{
    if (!pressed)
        EndPress();
    else if (m_pOwner)
        m_pOwner->SetCapture();
    m_bPressed = pressed;
    Redraw();
}

bool CeIconButtonBase::IsDown() const
{
    return m_bPressed || m_bChecked;
}

int CeIconButtonBase::ArrowWidth() const
{
    return m_bArrow ? SCALEX(kArrowWidth) : 0;
}

void CeIconButtonBase::EndPress()
{
    ReleaseCapture();
    if (m_pOwner)
        m_pOwner->KillTimer(m_nID);
    m_bPressed = false;
}

void CeIconButtonBase::Redraw() const
{
    if (m_pOwner)
        m_pOwner->InvalidateButton(m_nID);
}
