// Moves and resizes a window's children by their layout flags when the window changes size.
#pragma once

#include "window/geometry.h"
#include "window/list.h"

class CeChildMgr {
public:
    // The edge keeps its distance to the parent's.
    static constexpr UINT kAnchorRight = 0x0002;
    static constexpr UINT kAnchorBottom = 0x0008;
    // The size changes by as much as the parent's, or else in proportion to it.
    static constexpr UINT kGrowWidth = 0x0010;
    static constexpr UINT kGrowHeight = 0x0020;
    static constexpr UINT kScaleWidth = 0x0040;
    static constexpr UINT kScaleHeight = 0x0080;
    // Without an anchor, the position changes in proportion to the parent's size.
    static constexpr UINT kScaleX = 0x0100;
    static constexpr UINT kScaleY = 0x0200;
    // The window before or after the child in z-order travels with it.
    static constexpr UINT kMoveLabel = 0x1000;
    static constexpr UINT kMovePrevious = 0x2000;
    static constexpr UINT kMoveNext = 0x4000;

    // Which edges UpdateChild reads again.
    static constexpr UINT kHorizontalEdges = 0x0010;
    static constexpr UINT kVerticalEdges = 0x0020;

    // Rectangles are in the parent's client coordinates.
    struct CeChildInfo {
        HWND m_hWndChild = nullptr;
        UINT m_nFlags = 0;
        CeRect m_rcInitial;
        CeSize m_sizeFrame;
        CeRect m_rcNew;

        CeSize m_sizePrevOffset;
        HWND m_hWndPrev = nullptr;
        CeRect m_rcPrevNew;

        CeSize m_sizeNextOffset;
        HWND m_hWndNext = nullptr;
        CeRect m_rcNextNew;

        CeRect m_rcParentInitial;
    };

    CeChildMgr();
    virtual ~CeChildMgr();

    // The index of the new entry; also 0 when the window has no parent and is refused.
    int Manage(HWND hWnd, UINT nFlags);
    void UnManage(HWND hWnd);
    BOOL UpdateChild(HWND hWnd, UINT nWhich);
    void RemoveAll();

    void OnSize(UINT nType, int cx, int cy);

    void BeginUpdate();
    void EndUpdate();

    static void OffsetChildren(HWND hWndParent, CeSize offset);
    // Clips to the last visible child that is no group box, or else to the present clip box.
    static void ValidateChildBkgnd(HDC hdc, HWND hWndParent);

protected:
    // 0 in a dimension that stays as it is.
    SIZE CalcSize(CeChildInfo* pInfo, CeRect& rcParent);
    BOOL DetectCollision();
    static POINT SizeDialogToScreen(int x, int y);

    static int m_UpdateCount;

    CeList<CeChildInfo*> m_list{0, CeOwnership::Delete};
    HWND m_hWndParent = nullptr;
    CeRect m_rcParent;

private:
    // Leaves the list's cursor on the entry.
    CeChildInfo* FindChild(HWND hWnd);
    void RecordNeighbours(CeChildInfo& info) const;
    bool PlaceChild(CeChildInfo& info, CeRect& rcParent);
    void MoveChildren() const;
};

extern template class CeList<CeChildMgr::CeChildInfo*>;
