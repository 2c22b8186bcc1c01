// Play by tapping, and by drag and drop.
#include "gamefield/game_field.h"

#include <cstdlib>

namespace {

constexpr int kDragThreshold = 3;

// A captured stylus may be left of or above the field.
POINT WithSign(POINT point)
{
    // A coordinate of 65531 becomes -5.
    return {static_cast<SHORT>(point.x), static_cast<SHORT>(point.y)};
}

} // namespace

void CGameField::OnLButtonDown(UINT, POINT point, bool& bHandled)
{
    // A press may arrive while an earlier drag is still unfinished.
    CancelDrag();
    // Hit testing reads the items, so a pending resize has to place them first.
    Render();
    if (!m_rcClient.PtInRect(WithSign(point)))
        return;
    if (m_nPlayMode == PlayMode::Tapping) {
        bHandled = HandleTap(point);
    } else if (m_nPlayMode == PlayMode::DragAndDrop) {
        ClearHighlight();
        bHandled = BeginDrag(point);
    }
    m_bTracking = bHandled;
}

void CGameField::OnMouseMove(UINT, POINT point, bool&)
{
    if (m_bTracking && m_nPlayMode == PlayMode::DragAndDrop)
        DragMove(WithSign(point));
}

void CGameField::OnLButtonUp(UINT, POINT point, bool& bHandled)
{
    if (!m_bTracking)
        return;
    bHandled = true;
    // Ends the tracking but keeps the drag image, which EndDrag still needs.
    ReleaseStylus();
    if (m_nPlayMode == PlayMode::DragAndDrop)
        EndDrag(WithSign(point));
}

LRESULT CGameField::OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    switch (uMsg) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
        return bHandled;
    case WM_CAPTURECHANGED:
        // Capture lost to another window ends the drag. The field's own release clears m_bTracking
        // beforehand and does nothing here.
        if (m_bTracking)
            CancelDrag();
        break;
    }
    return CeMsgWnd::OnMessage(uMsg, wParam, lParam, bHandled);
}

// A miss leaves the previous selection as it was. The pressed rectangle is kept for LiftRun.
bool CGameField::SelectAt(POINT point)
{
    const std::optional<LayoutItem> hit = m_pLayoutMap->HitTest(point);
    if (hit) {
        SetSelection(hit->Place());
        m_rcPressed = hit->rect;
    }
    return hit.has_value();
}

bool CGameField::HandleTap(POINT point)
{
    if (!SelectAt(point)) {
        PutDown();
        return false;
    }
    // With a card picked up, the tap chooses its destination, even if the tapped card could be
    // picked up itself.
    if (!Highlight().IsNowhere())
        ActWithHighlight();
    else if (CanPickUp(Selection()))
        PickUpSelection();
    else
        TapPile(m_nSelPile);
    return true;
}

bool CGameField::BeginDrag(POINT point)
{
    if (!SelectAt(point))
        return false;
    // Captures the stylus so that its moves and release arrive from outside the field too. Nothing
    // is lifted yet, since the press may turn out to be a tap.
    SetCapture();
    m_ptPress = point;
    return true;
}

void CGameField::DragMove(CePoint point)
{
    if (!IsDragging()) {
        const CeSize distance = point - m_ptPress;
        // Either direction suffices: 3 pixels are still a tap, 4 lift the run.
        const bool farEnough =
            std::abs(distance.cx) > kDragThreshold || std::abs(distance.cy) > kDragThreshold;
        if (farEnough && CanPickUp(Selection()))
            LiftRun(point);
    } else if (point + m_ptGrab != m_rcDrag.TopLeft()) {
        m_rcDrag = CeRect(point + m_ptGrab, m_pDragImage->Size());
        // Hiding comes first: Show saves what lies under the new corner, and would otherwise save
        // part of the old image with it.
        m_pDragImage->Hide(m_backBuffer.Context());
        m_pDragImage->Show(m_backBuffer.Context(), m_rcDrag.TopLeft());
        BlitToWindow();
    }
}

// The card is held where it was pressed, however far the first move has already gone.
void CGameField::LiftRun(CePoint stylus)
{
    RunImage run = CreateDragImage(m_nSelPile, RunFrom(Selection()));
    m_pDragImage = std::make_unique<Sprite>(std::move(run.image));
    // With the card's corner at (40, 60), no offset and a press at (50, 75), the grab is (-10,
    // -15). A stylus at (54, 75) then puts the image at (44, 60).
    m_ptGrab = m_rcPressed.TopLeft() - run.firstCardOffset - m_ptPress;
    m_rcDrag = CeRect(stylus + m_ptGrab, m_pDragImage->Size());
    Redraw();
}

void CGameField::EndDrag(POINT point)
{
    if (IsDragging())
        return DropRun();
    // Nothing was lifted, so this is a tap, provided that the release hits the same place as the
    // press.
    const std::optional<LayoutItem> released = m_pLayoutMap->HitTest(point);
    if (released && released->Place() == Selection())
        TapPile(m_nSelPile);
}

void CGameField::DropRun()
{
    // The target is what lies half a card in from the image's corner, not what lies under the
    // stylus.
    const SIZE halfACard{m_metrics.cardWidth / 2, m_metrics.cardHeight / 2};
    const std::optional<LayoutItem> target = m_pLayoutMap->HitTest(m_rcDrag.TopLeft() + halfACard);
    m_pDragImage.reset();

    ChangeList changes;
    // With no target or a refused move the views are unchanged, and redrawing without the image
    // shows the run back in its pile.
    if (!target || !TryMoveCard(Selection(), target->pile, changes))
        return Redraw();
    MoveCardViews(Selection(), target->pile);
    Redraw();
    FinishMove(changes);
}

void CGameField::ReleaseStylus()
{
    // Must come before ReleaseCapture, which sends WM_CAPTURECHANGED at once; with tracking still
    // on, that would cancel the drag before EndDrag could drop the run.
    m_bTracking = false;
    if (GetCapture() == m_hWnd)
        ReleaseCapture();
}

// The engine hears of a drag only in DropRun, so discarding the image is enough to undo it.
void CGameField::CancelDrag()
{
    ReleaseStylus();
    if (IsDragging()) {
        m_pDragImage.reset();
        Redraw();
    }
}
