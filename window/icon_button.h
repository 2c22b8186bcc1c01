// A strip of owner-drawn buttons in one window, for tool bars and button rows.
#pragma once

#include "window/icon_button_base.h"
#include "window/list.h"
#include "window/wnd.h"

// The codes of the WM_COMMAND notifications. A tap-and-hold arrives as WM_NOTIFY with an NMRGINFO.
constexpr int IBN_CLICKED = 0x000;
constexpr int IBN_REPEAT = 0x080;
constexpr int IBN_PRESSED = 0x100; // a non-zero answer lets the button up again
constexpr int IBN_DBLCLK = 0x200;
constexpr int IBN_ARROW = 0x400;

// Lets the parent paint a background, and answer non-zero if it has. wParam is a button's id, or
// for the whole strip its address.
constexpr UINT UM_ICONBUTTON_BKGND = WM_USER + 0x65;

struct IconButtonBkgnd {
    HDC hdc;
    RECT rc;
    HWND hwnd;
};

extern template class CeList<CeIconButtonBase*>;

// Positions run from 1. A WORD names a button by its position, a UINT by its id.
class CeIconButton : public CeWnd {
public:
    CeIconButton();
    ~CeIconButton() override;

    BOOL Create(const RECT& rect, HWND parent, HINSTANCE instance);
    // Replaces a control by a strip with one button of the control's id.
    BOOL Subsume(HWND control, HINSTANCE instance);

    // The strip takes over the record, which is from new.
    void AddButton(CeIconButtonBase* button);
    void AddButtonAfter(UINT id, CeIconButtonBase* button);
    void InsertButtonAtPos(WORD pos, CeIconButtonBase* button);
    void RemoveButton(WORD pos);
    void RemoveButton(UINT id);
    // Also restores the strip's look and padding.
    void RemoveButtons(bool redraw);

    CeIconButtonBase* GetButton(WORD pos);
    CeIconButtonBase* GetButton(UINT id);
    CeIconButtonBase* GetButtonFirst();
    int GetButtonLBound() const;

    void SetGroupChecked(UINT id);
    void InvalidateButton(UINT id);
    void SetButtonPadding(int pixels);
    // A colour with a top byte, such as CLR_INVALID, keeps the background.
    void SetLook(bool edge, COLORREF back);

    void OnEnable(BOOL bEnabled, bool& bHandled) override;
    int OnEraseBkgnd(HDC hdc, bool& bHandled) override;
    void OnLButtonDown(UINT nFlags, POINT point, bool& bHandled) override;
    void OnLButtonUp(UINT nFlags, POINT point, bool& bHandled) override;
    void OnMouseMove(UINT nFlags, POINT point, bool& bHandled) override;
    void OnPaint(bool& bHandled) override;
    void OnTimer(UINT nIDEvent, bool& bHandled) override;
    LRESULT OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

protected:
    // The click state between presses; otherwise it is the code of the click under way.
    static constexpr int kIdle = -1;

    CeIconButtonBase* ChangeCurrentButton(int pos);
    void SetCurrentButtonPressed(bool pressed);
    CeIconButtonBase* ChooseButtonOnMessage(POINT point);
    void PaintButton(CeIconButtonBase* button, HDC hdc);
    static int CompareFunc(CeIconButtonBase* const& a, CeIconButtonBase* const& b, DWORD context);

    CeList<CeIconButtonBase*> m_buttons{1, CeOwnership::Delete, CompareFunc};
    int m_nCurrent;
    int m_nPadding;
    COLORREF m_crBack;
    bool m_bEdge;
    int m_nRepeatCount;
    int m_nClickState;
    bool m_bTracking;

private:
    CeIconButtonBase* Adopt(CeIconButtonBase* button);
    CeIconButtonBase* CurrentButton();
    // 0 for none.
    int PositionOf(const CeIconButtonBase* button);
    void FollowCurrentButton(const CeIconButtonBase* current);

    bool TakeHold(const CeIconButtonBase& button, POINT point);
    bool TakeArrowTap(const CeIconButtonBase& button, POINT point);
    void StartPress();
    void DeliverClickNow();
    void DeliverClick();
    void Repeat(UINT id);
    LRESULT Notify(UINT id, int code);

    void LayOutAndPaintButtons(HDC hdc, const CeRect& area, const CeRect& clip);
    void PaintBackground(HDC hdc, const RECT& rect, WPARAM subject, COLORREF color);
};
