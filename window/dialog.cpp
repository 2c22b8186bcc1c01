#include "window/dialog.h"

#include "window/debug_log.h"
#include "window/scaling.h"

#include <algorithm>

namespace {

constexpr int kLineStep = 20;

int RequestedPosition(UINT request, int position, int thumb, int page, int limit)
{
    switch (request) {
    case SB_LINEUP:
        return position - SCALEX(kLineStep);
    case SB_LINEDOWN:
        return position + SCALEX(kLineStep);
    case SB_PAGEUP:
        return position - page;
    case SB_PAGEDOWN:
        return position + page;
    case SB_THUMBTRACK:
        return thumb;
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return limit;
    default:
        return position;
    }
}

} // namespace

CeDialog::CeDialog(const WCHAR* lpszTemplateName) : CeBaseDialog(lpszTemplateName)
{
    SetupVars();
}

CeDialog::CeDialog(UINT nIDTemplate) : CeDialog(MAKEINTRESOURCE(nIDTemplate)) {}

CeDialog::~CeDialog() = default;

void CeDialog::SetupVars()
{
    m_nForcedWidth = 0;
    m_nForcedHeight = 0;
    m_bInitialized = false;
    m_nContentWidth = 0;
    m_nContentHeight = 0;
    m_bVScroll = false;
    m_bHScroll = false;
}

BOOL CeDialog::OnInitDialog()
{
    const CeRect client = ClientRectOf(m_hWnd);
    m_nContentWidth = client.Width();
    m_nContentHeight = client.Height();
    m_bVScroll = false;
    m_bHScroll = false;
    m_bInitialized = true;

    if (m_dwSHInitFlags == 0)
        SetDefaultWidthHeight();
    if (m_nForcedWidth != 0 || m_nForcedHeight != 0)
        ApplyForcedSize();
    CeBaseDialog::OnInitDialog();
    return TRUE;
}

void CeDialog::SetDefaultWidthHeight()
{
    SIPINFO info{.cbSize = sizeof info};
    if (!SHSipInfo(SPI_GETSIPINFO, 0, &info, 0))
        return;
    const CeRect desktop = info.rcVisibleDesktop;
    m_nForcedWidth = desktop.Width() - 1;
    m_nForcedHeight = desktop.Height() - 1;
}

void CeDialog::ApplyForcedSize()
{
    const CeRect now =
        GetStyle() & WS_CHILD ? WindowRectIn(m_hWnd, GetParent()) : WindowRectOf(m_hWnd);
    const int width =
        m_nForcedWidth ? m_nForcedWidth : now.Width() + GetSystemMetrics(SM_CXVSCROLL);
    const int height =
        m_nForcedHeight ? m_nForcedHeight : now.Height() + GetSystemMetrics(SM_CYHSCROLL);
    MoveWindow(now.left, now.top, width, height, TRUE);
}

int CeDialog::SetScrollInfo(int nBar, int nMin, int nMax, int nPage)
{
    SCROLLINFO info{.cbSize = sizeof info,
                    .fMask = SIF_RANGE | SIF_PAGE,
                    .nMin = nMin,
                    .nMax = nMax,
                    .nPage = static_cast<UINT>(nPage)};
    return SetScrollInfo(nBar, &info, TRUE);
}

void CeDialog::OnSize(UINT nType, int cx, int cy, bool& bHandled)
{
    CeBaseDialog::OnSize(nType, cx, cy, bHandled);
    if (!m_bInitialized || nType != SIZE_RESTORED)
        return;

    bHandled = true;
    if (cy < m_nContentHeight)
        StartScrolling(cy);
    else if (m_bVScroll)
        StopScrolling();
}

void CeDialog::StartScrolling(int visibleHeight)
{
    m_bVScroll = true;
    const int oldPosition = GetScrollPos(SB_VERT);
    const int position = std::min(oldPosition, m_nContentHeight - visibleHeight);
    ScrollContent(SB_VERT, oldPosition - position);
    SetScrollInfo(SB_VERT, 0, m_nContentHeight - 1, visibleHeight);
    SetScrollPos(SB_VERT, position, TRUE);
}

void CeDialog::StopScrolling()
{
    m_bVScroll = false;
    ScrollContent(SB_VERT, GetScrollPos(SB_VERT));
    SetScrollInfo(SB_VERT, 0, 0, 0);
}

void CeDialog::OnOrientationChange(int, int, bool&)
{
    // The new range takes the position with it, and the content has to follow.
    const int oldPosition = GetScrollPos(SB_VERT);
    SetScrollInfo(SB_VERT, 0, m_nContentHeight - 1, m_nContentHeight - 1);
    ScrollContent(SB_VERT, oldPosition - GetScrollPos(SB_VERT));
    // The bar is up now, and OnSize takes it down again if the content fits.
    m_bVScroll = true;
}

LRESULT CeDialog::OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    const auto thumb = static_cast<SHORT>(HIWORD(wParam));
    if (uMsg == WM_VSCROLL) {
        bHandled = true;
        OnVScroll(LOWORD(wParam), thumb, FromParam<HWND>(lParam));
    } else if (uMsg == WM_HSCROLL) {
        bHandled = true;
        OnHScroll(LOWORD(wParam), thumb, FromParam<HWND>(lParam));
    }
    return 0;
}

void CeDialog::OnHScroll(UINT nSBCode, UINT nPos, HWND)
{
    if (m_bHScroll)
        Scroll(SB_HORZ, nSBCode, static_cast<int>(nPos), ClientRectOf(m_hWnd).Width());
}

void CeDialog::OnVScroll(UINT nSBCode, UINT nPos, HWND)
{
    if (m_bVScroll)
        Scroll(SB_VERT, nSBCode, static_cast<int>(nPos), ClientRectOf(m_hWnd).Height());
}

void CeDialog::Scroll(int nBar, UINT nSBCode, int thumb, int page)
{
    const int position = GetScrollPos(nBar);
    const int limit = GetScrollLimit(nBar);
    const int wanted = RequestedPosition(nSBCode, position, thumb, page, limit);
    const int target = wanted < 0 ? 0 : std::min(wanted, limit - page + 1);
    if constexpr (kTracing) {
        CeTrace(nBar == SB_HORZ ? u"H: New: %d Orig: %d Min: %d Max: %d\n"
                                : u"V: New: %d Orig: %d Min: %d Max: %d\n",
                target, position, 0, limit);
    }
    if (target == position)
        return;
    ScrollContent(nBar, position - target);
    SetScrollPos(nBar, target, TRUE);
}

void CeDialog::ScrollContent(int nBar, int distance)
{
    if (distance == 0)
        return;
    const auto [dx, dy] = nBar == SB_HORZ ? SIZE{distance, 0} : SIZE{0, distance};
    ScrollWindowEx(dx, dy, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}
