// The window that shows the game in play and takes the user's moves. After every move it sends
// UM_CHECK_GAME to its parent.
#pragma once

#include "engine/pile_operations.h"
#include "engine/sol_engine.h"
#include "gamefield/card_image_cache.h"
#include "gamefield/change_record.h"
#include "gamefield/layout_map.h"
#include "gamefield/sprite.h"
#include "window/geometry.h"
#include "window/wnd.h"

#include <ctime>
#include <memory>
#include <optional>

class CGameField : public CeWnd {
public:
    explicit CGameField(const CAppState& app);
    CGameField(const CGameField&) = delete;
    CGameField& operator=(const CGameField&) = delete;

    void SetEngine(CSolEngine* engine) { m_pEngine = engine; }
    void CopyPlayOptions();

    // Both are due, in this order, whenever the engine has a new state that the field did not make.
    void BuildPileViews();
    void BuildCardImages();

    void Redraw();
    void FlashHint(SolMove move);
    void ClearHighlight() { SetHighlight({}); }
    bool IsDragging() const { return m_pDragImage != nullptr; }

    // Lets the cursor choose what to act on, as the views are now. A Redraw shows it.
    void BuildGrids();
    void ClearGrids() { m_pLayoutMap->ClearGrids(); }
    bool HasGrids() const { return m_pLayoutMap->HasGrids(); }

    // Plays an arrow key or Enter, and tells whether it was one of these. Needs grids.
    bool PlayKey(UINT virtualKey);

    const FieldMetrics& Metrics() const { return m_metrics; }
    const CLayoutMap& LayoutMap() const { return *m_pLayoutMap; }
    CardPlace Highlight() const { return {m_nHighlightPile, m_nHighlightCard}; }

    // What the stylus or Enter chose last.
    WORD GetSelectedPile() const { return m_nSelPile; }
    WORD GetSelectedCard() const { return m_nSelCard; }

    // What the engine allows, by places. Only its top stands for a pile.
    bool CanPickUp(CardPlace place) const;
    bool CanTapPile(CardPlace top) const;
    bool CanDropOn(CardPlace from, CardPlace top) const;

    void OnLButtonDown(UINT nFlags, POINT point, bool& bHandled) override;
    void OnLButtonUp(UINT nFlags, POINT point, bool& bHandled) override;
    void OnMouseMove(UINT nFlags, POINT point, bool& bHandled) override;
    void OnPaint(bool& bHandled) override;
    LRESULT OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

private:
    friend std::unique_ptr<CGameField> CreateGameField(HWND parent, const CAppState& app);

    struct PileOrderEntry {
        WORD depthKey;
        WORD pile;
    };

    struct RunImage {
        CBitmapBuffer image;
        SIZE firstCardOffset;
    };

    void CreateBackBuffer();
    void FreePileViews();
    void FreeImageCache();
    void SortPilesByDepth();
    static int ComparePileOrder(const void* first, const void* second, void* context);

    void Render();
    void Repaint();
    void BlitTo(HDC dc) const;
    void BlitToWindow() const;
    void DrawPile(WORD pile);
    void DrawBase(WORD pile, POINT corner);
    void DrawPileCard(CardPlace place, POINT corner);
    void DrawCard(HDC dc, POINT corner, const CardView& card) const;
    CePoint PileCorner(const PileView& view) const;
    SIZE FanStep(const PileView& view, POINT corner, int cardCount) const;
    void DrawClock(HDC dc, DWORD seconds) const;
    RunImage CreateDragImage(WORD pile, CardRange run) const;

    void ApplyChanges(const ChangeList& changes);
    void ApplyChange(const ChangeRecord& change);
    void MoveCards(WORD source, CardRange run, WORD target, WORD position);
    void MoveCardViews(CardPlace from, WORD target);
    void Animate(Sprite sprite, POINT from, POINT to);

    CardPlace Selection() const { return {m_nSelPile, m_nSelCard}; }
    void SetSelection(CardPlace place);
    void SetHighlight(CardPlace place);
    CardRange RunFrom(CardPlace place) const;
    bool TryMoveCard(CardPlace from, WORD pile, ChangeList& changes);
    void TapPile(WORD pile);
    void MoveHighlightedRun(WORD pile);
    void PickUpSelection();
    void ActWithHighlight();
    void PutDown();
    void EndSelection();
    void FinishMove(const ChangeList& changes);
    void RunAutoMoves();
    void Flash(CardPlace place);

    bool SelectAt(POINT point);
    bool HandleTap(POINT point);
    bool BeginDrag(POINT point);
    void DragMove(CePoint point);
    void EndDrag(POINT point);
    void LiftRun(CePoint stylus);
    void DropRun();
    void ReleaseStylus();
    void CancelDrag();

    void RedrawCursor();
    void PressEnter();
    void BuildTargetGrids();
    void FitGridsToWindow();

    const CAppState& m_app;
    CSolEngine* m_pEngine = nullptr;
    PlayMode m_nPlayMode = PlayMode::DragAndDrop;
    bool m_bAnimation = true;

    FieldMetrics m_metrics;
    std::vector<PileOrderEntry> m_pPileOrder;
    std::unique_ptr<CCardStyle> m_pCardStyle = std::make_unique<CCardStyle>();
    std::optional<CCardImageCache> m_pImageCache;
    std::unique_ptr<CLayoutMap> m_pLayoutMap = std::make_unique<CLayoutMap>(m_metrics);

    CeRect m_rcClient{0, 0, 0, 0};
    CBitmapBuffer m_backBuffer;
    bool m_bDirty = true;
    OwnedFont m_hClockFont;
    std::optional<DWORD> m_shownSeconds; // what the back buffer's clock says, if it has one

    WORD m_nSelPile = kNoPile;
    WORD m_nSelCard = kPileBase;
    WORD m_nHighlightPile = kNoPile;
    WORD m_nHighlightCard = kPileBase;
    std::time_t m_tHighlight = 0;

    bool m_bTracking = false; // the field has taken a press and awaits the release
    CePoint m_ptPress;
    CeRect m_rcPressed;

    // The selected card and those above it, which their pile does not show during the drag.
    std::unique_ptr<Sprite> m_pDragImage;
    CeRect m_rcDrag;
    CeSize m_ptGrab; // from the stylus to the image's corner
};

// Fills the parent's client area. Gives null when the window cannot be made.
std::unique_ptr<CGameField> CreateGameField(HWND parent, const CAppState& app);
