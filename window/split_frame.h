// A window that stacks two panes, with a bar between them that the stylus can drag.
#pragma once

#include "window/geometry.h"
#include "window/wnd.h"

class CeSplitFrame : public CeWnd {
public:
    // Which pane is docked away.
    static constexpr int kTopDocked = -1;
    static constexpr int kSplit = 0;
    static constexpr int kBottomDocked = 1;

    CeSplitFrame();
    ~CeSplitFrame() override;

    // Makes the two windows children of the frame, without laying them out.
    void SetPanes(HWND pane1, HWND pane2);
    // The pixels kept free below and above the panes.
    void SetOffsets(int bottomOffset, int topOffset);
    // The limits of the bar's y, 0 for none. A pane docked at a limit stays visible.
    void SetBarMins(int splitMax, int splitMin);

    void SetDocked(int docked);
    int GetDocked() const;
    void ResetSplitter();

    // The y of the bar's middle. Setting it undocks.
    void SetSplitter(int y);
    int GetSplitter() const;

    // Changes wait for the outermost EndUpdate.
    void BeginUpdate();
    void EndUpdate();

    // The panes' rectangles while the frame is split.
    virtual void GetWindowPlacements(CeRect& first, CeRect& second);

    void OnLButtonDown(UINT nFlags, POINT point, bool& bHandled) override;
    void OnLButtonUp(UINT nFlags, POINT point, bool& bHandled) override;
    void OnMouseMove(UINT nFlags, POINT point, bool& bHandled) override;
    void OnPaint(bool& bHandled) override;
    void OnSize(UINT nType, int cx, int cy, bool& bHandled) override;
    void OnTimer(UINT nIDEvent, bool& bHandled) override;
    void OnOrientationChange(int cx, int cy, bool& bHandled) override;
    LRESULT OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

protected:
    // The frame moves the bar through its own handlers, so that overrides take part. These are the
    // flags and the timer id of those calls.
    static constexpr UINT kApplyNow = 50;
    static constexpr UINT kLayoutStep = 0;

    bool m_bDragging = false;
    int m_nDocked = kSplit;
    bool m_bInitialised = false;
    HWND m_hwndPane1 = nullptr;
    HWND m_hwndPane2 = nullptr;
    double m_dSplit = 0.0;
    double m_dSplitBase = 0.0; // the position at the height of m_rcPrevClient
    WORD m_nHalfBar;
    POINT m_ptLast{};
    int m_nTopOffset = 0;
    int m_nBottomOffset = 0;
    int m_nSplitMin = 0;
    int m_nSplitMax = 0;
    int m_nUpdateDepth = 0;
    bool m_bPendingSplit = false;
    CeRect m_rcClient;
    CeRect m_rcPrevClient;

private:
    void UpdateProportionBase();
    void PlaceAroundBar(CeRect& first, CeRect& second) const;
    CeRect RemainingPaneRect() const;
    void MovePanes(const CeRect& first, const CeRect& second) const;
    void ShowDockedPane() const;
    bool IsWithinLimits(int y) const;
    void MoveBarTo(int y);
    void LayOutAgain();
};
