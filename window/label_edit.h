// Takes over an edit or combo control and makes it look like a label while it lacks the focus, by
// cutting its frame away with a window region.
#pragma once

#include "window/combo_edit.h"

#include <memory>

// The codes of the WM_COMMAND notifications. A non-zero answer keeps the event from the control.
constexpr UINT LEN_SETFOCUS = 0x22B;
constexpr UINT LEN_CLICKED = 0x22C;
constexpr UINT LEN_ARROWCLICKED = 0x22D;
constexpr UINT LEN_KILLFOCUS = 0x22E;

class CeLabelEdit : public CeWnd {
public:
    // A control of any other kind is never restyled.
    enum tagTYPE : int {
        Edit = 1,
        MultilineEdit,
        Combo,
        DropList,
        DatePicker,
        TimePicker,
        NumberEdit,
        PasswordEdit,
        NumberCombo,
        Button,
        HistoryCombo,
    };

    explicit CeLabelEdit(tagTYPE type = Edit);
    ~CeLabelEdit() override;

    BOOL Subsume(HWND control, HINSTANCE instance, bool keepStyle, bool reserveBottom);

    // A new kind takes effect at the next restyling.
    void SetType(tagTYPE type);
    tagTYPE GetType() const;
    bool SetReadOnly(bool readOnly);
    bool IsReadOnly() const;
    // With false, the message parent is the first to be asked WM_GETDLGCODE.
    void SetHandleDlgCode(bool handle);
    bool GetHandleDlgCode() const;
    void SetParentForMessages(HWND parent);

    int GetText(WCHAR* buffer, int maxChars) const;
    void SelectAll();

    // These notify the message parent, and tell whether it took the event.
    virtual BOOL OnControlFocus();
    virtual BOOL OnControlLostFocus();
    virtual BOOL OnControlClicked();
    virtual BOOL OnControlArrowClicked();

    virtual void OnControlCreate(HWND control);
    virtual void OnControlDestroy(HWND control);

    int OnCommand(WPARAM wParam, LPARAM lParam, bool& bHandled) override;
    void OnLButtonDown(UINT nFlags, POINT point, bool& bHandled) override;
    void OnSize(UINT nType, int cx, int cy, bool& bHandled) override;
    LRESULT OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

protected:
    // Clean is the label look.
    void OnCleanStyle(bool clean);

    tagTYPE m_nType;
    HWND m_hwndControl = nullptr;
    bool m_bReadOnly = false;
    bool m_bArrowClicked = false;
    bool m_bReserveBottom = false;
    bool m_bKeepStyle = false;
    HRGN m_hRgn = nullptr; // the window's own: it only tells that a region is in force
    std::unique_ptr<CeComboEdit> m_pComboEdit;
    bool m_bHandleDlgCode = true;
    HWND m_hwndMsgParent = nullptr;

private:
    HWND InnerEdit() const;
    void BindComboEdit();
    void ApplyRegion(const RECT& visible);
    bool OnInnerEditFocus();
    BOOL Notify(UINT code);
};
