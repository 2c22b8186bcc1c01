#include "window/split_frame.h"

#include "platform/gdi_guards.h"
#include "window/placement_batch.h"
#include "window/scaling.h"
#include "window/window_context.h"

#include <algorithm>

CeSplitFrame::CeSplitFrame() : m_nHalfBar(g_HIDPI_BorderPixels == 1 ? 3 : 4) {}

CeSplitFrame::~CeSplitFrame() = default;

void CeSplitFrame::SetPanes(HWND pane1, HWND pane2)
{
    m_hwndPane1 = pane1;
    m_hwndPane2 = pane2;
    ::SetParent(pane1, m_hWnd);
    ::SetParent(pane2, m_hWnd);
    m_nDocked = kSplit;
}

void CeSplitFrame::SetOffsets(int bottomOffset, int topOffset)
{
    m_nBottomOffset = bottomOffset;
    m_nTopOffset = topOffset;
    SetDocked(m_nDocked);
}

void CeSplitFrame::SetBarMins(int splitMax, int splitMin)
{
    m_nSplitMax = splitMax;
    m_nSplitMin = splitMin;
}

void CeSplitFrame::SetDocked(int docked)
{
    if (docked != kTopDocked && docked != kBottomDocked)
        ShowDockedPane();
    else if (docked == kTopDocked && m_nSplitMin == 0)
        ::ShowWindow(m_hwndPane1, SW_HIDE);
    else if (docked == kBottomDocked && m_nSplitMax == 0)
        ::ShowWindow(m_hwndPane2, SW_HIDE);

    m_nDocked = docked;
    if (m_nUpdateDepth == 0)
        LayOutAgain();
}

int CeSplitFrame::GetDocked() const
{
    return m_nDocked;
}

void CeSplitFrame::ResetSplitter()
{
    SetDocked(kSplit);
}

void CeSplitFrame::SetSplitter(int y)
{
    ShowDockedPane();
    m_nDocked = kSplit;
    if (m_nUpdateDepth == 0) {
        MoveBarTo(y);
    } else {
        m_bPendingSplit = true;
        m_dSplit = y;
    }
}

int CeSplitFrame::GetSplitter() const
{
    return static_cast<int>(m_dSplit);
}

void CeSplitFrame::BeginUpdate()
{
    ++m_nUpdateDepth;
}

void CeSplitFrame::EndUpdate()
{
    m_nUpdateDepth = std::max(m_nUpdateDepth - 1, 0);
    if (m_nUpdateDepth > 0)
        return;

    if (m_bPendingSplit)
        MoveBarTo(GetSplitter());
    else
        LayOutAgain();
    m_bPendingSplit = false;
}

void CeSplitFrame::ShowDockedPane() const
{
    if (m_nDocked == kTopDocked)
        ::ShowWindow(m_hwndPane1, SW_SHOW);
    else if (m_nDocked == kBottomDocked)
        ::ShowWindow(m_hwndPane2, SW_SHOW);
}

void CeSplitFrame::MoveBarTo(int y)
{
    bool bHandled = false;
    m_bDragging = true;
    OnMouseMove(kApplyNow, {0, y}, bHandled);
    m_bDragging = false;
    Invalidate(TRUE);
}

void CeSplitFrame::LayOutAgain()
{
    bool bHandled = false;
    OnSize(SIZE_RESTORED, 0, 0, bHandled);
    Invalidate(TRUE);
}

void CeSplitFrame::OnSize(UINT nType, int cx, int cy, bool& bHandled)
{
    CeMsgWnd::OnSize(nType, cx, cy, bHandled);
    bHandled = false;
    UpdateProportionBase();
    m_rcClient = ClientRectOf(m_hWnd);

    CeRect first = m_rcClient;
    CeRect second = m_rcClient;
    if (m_nDocked == kSplit)
        GetWindowPlacements(first, second);
    else
        (m_nDocked == kBottomDocked ? first : second) = RemainingPaneRect();
    MovePanes(first, second);
}

void CeSplitFrame::UpdateProportionBase()
{
    if (!m_bInitialised) {
        m_rcPrevClient = ClientRectOf(m_hWnd);
        const int middle = m_rcPrevClient.top + (m_rcPrevClient.Height() + m_nTopOffset) / 2;
        m_dSplit = m_dSplitBase = middle;
        m_bInitialised = !m_rcPrevClient.IsRectEmpty();
    } else if (m_rcPrevClient.Height() != m_rcClient.Height()) {
        m_rcPrevClient = m_rcClient;
        m_dSplitBase = m_dSplit;
    }
}

void CeSplitFrame::GetWindowPlacements(CeRect& first, CeRect& second)
{
    if (m_rcPrevClient.Height() != 0)
        m_dSplit = m_rcClient.Height() * m_dSplitBase / m_rcPrevClient.Height();
    PlaceAroundBar(first, second);
}

void CeSplitFrame::PlaceAroundBar(CeRect& first, CeRect& second) const
{
    first = second = m_rcClient;
    first.top += m_nTopOffset;
    first.bottom = GetSplitter() - m_nHalfBar;
    second.top = GetSplitter() + m_nHalfBar;
    second.bottom -= m_nBottomOffset;
}

CeRect CeSplitFrame::RemainingPaneRect() const
{
    CeRect rect = m_rcClient;
    rect.DeflateRect(0, m_nTopOffset, 0, m_nBottomOffset);
    if (m_nSplitMin != 0)
        rect.top = std::max(rect.top, m_nSplitMin);
    if (m_nSplitMax != 0)
        rect.bottom = std::min(rect.bottom, m_nSplitMax);
    return rect;
}

void CeSplitFrame::MovePanes(const CeRect& first, const CeRect& second) const
{
    PlacementBatch batch(2);
    batch.Place(m_hwndPane1, first);
    batch.Place(m_hwndPane2, second);
}

void CeSplitFrame::OnLButtonDown(UINT, POINT, bool& bHandled)
{
    bHandled = true;
    SetCapture();
    Invalidate(TRUE);
    m_bDragging = true;
}

void CeSplitFrame::OnMouseMove(UINT nFlags, POINT point, bool& bHandled)
{
    bHandled = true;
    // A stylus that is dragged above the frame arrives without its sign.
    point.y = static_cast<SHORT>(point.y);
    if (m_nDocked != kSplit || !IsWithinLimits(point.y))
        return;

    m_ptLast = point;
    if (nFlags == kApplyNow || m_bDragging)
        OnTimer(kLayoutStep, bHandled);
}

bool CeSplitFrame::IsWithinLimits(int y) const
{
    return (m_nSplitMin == 0 || y >= m_nSplitMin) && (m_nSplitMax == 0 || y <= m_nSplitMax);
}

void CeSplitFrame::OnLButtonUp(UINT, POINT point, bool& bHandled)
{
    bHandled = true;
    m_bDragging = false;
    OnMouseMove(kApplyNow, point, bHandled);
    ReleaseCapture();
    Invalidate(TRUE);
}

void CeSplitFrame::OnTimer(UINT nIDEvent, bool& bHandled)
{
    if (nIDEvent != kLayoutStep)
        return;
    bHandled = true;

    const int topPaneHeight = m_ptLast.y - m_nHalfBar - (m_rcClient.top + m_nTopOffset);
    if (topPaneHeight < 1)
        return;

    m_dSplit = m_dSplitBase = m_ptLast.y;
    CeRect first;
    CeRect second;
    PlaceAroundBar(first, second);
    MovePanes(first, second);
}

void CeSplitFrame::OnPaint(bool& bHandled)
{
    if (m_nDocked != kSplit)
        return;
    bHandled = true;

    const PaintContext paint(m_hWnd);
    const CeRect topPane = WindowRectIn(m_hwndPane1, m_hWnd);
    CeRect bar(topPane.left, topPane.bottom, topPane.right, topPane.bottom + 2 * m_nHalfBar);
    bar.InflateRect(SCALEX(2), 0);
    if (m_bDragging) {
        FillSolidRect(paint.Get(), bar, RGB(0, 0, 0));
    } else {
        bar.bottom = std::min(bar.bottom, ClientRectOf(m_hWnd).bottom);
        DrawFrameControl(paint.Get(), &bar, DFC_BUTTON, DFCS_BUTTONPUSH);
    }
}

// A drag that loses the stylus to another window ends where the bar was last put.
LRESULT CeSplitFrame::OnMessage(UINT uMsg, WPARAM, LPARAM lParam, bool&)
{
    if (uMsg == WM_CAPTURECHANGED && m_bDragging && FromParam<HWND>(lParam) != m_hWnd) {
        m_bDragging = false;
        Invalidate(TRUE);
    }
    return 0;
}

// The panes stay stacked however the screen is turned.
void CeSplitFrame::OnOrientationChange(int, int, bool&) {}
