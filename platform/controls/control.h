// Base of the controls: their font and colours, the tracking of the stylus, and the ways to tell
// their parent of something.
#pragma once

#include "platform/controls.h"
#include "platform/gdi/theme.h"
#include "platform/windows/built_in_window.h"

namespace platform {

class Control : public BuiltInWindow {
protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Covers the whole client area. The context has the control's font.
    virtual void Paint(HDC dc) = 0;

    // The answer to WM_GETDLGCODE, which may depend on the key.
    virtual LRESULT DialogCode(UINT /*key*/) const { return DLGC_STATIC; }

    virtual void OnCreate() {}
    virtual void OnLayoutChanged() {} // the size or the font
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnKeyDown(UINT /*key*/) {}
    virtual void OnCharacter(WCHAR /*unit*/) {}

    // The last three follow a press that called BeginTracking.
    virtual void OnPress(POINT /*point*/) {}
    virtual void OnDrag(POINT /*point*/) {}
    virtual void OnRelease(POINT /*point*/) {}
    virtual void OnTrackingLost() {}

    void BeginTracking();
    void EndTracking();
    bool IsTracking() const { return m_tracking; }

    HFONT Font() const { return m_font ? m_font : theme::Font(); }
    int Id() const;
    bool HasFocus() const { return GetFocus() == Handle(); }
    theme::State ThemeState() const;

    // Fills the client area as the parent wishes in answer to one of the WM_CTLCOLOR messages, and
    // gives the colour for text.
    COLORREF PaintBackground(HDC dc, UINT colorMessage) const;
    void DrawByOwner(HDC dc, DRAWITEMSTRUCT item) const;

    // The bar shows only while `length` exceeds `page`.
    void SetScrollBar(int bar, int length, int page, int position) const;
    // Where a scroll bar's message asks it to go. Paging keeps one line in sight.
    int RequestedPosition(int bar, WPARAM request, int lineStep) const;

    void SendCommand(UINT code) const;
    LRESULT SendNotification(UINT code) const;
    LRESULT SendNotification(UINT code, NMHDR& header) const;

private:
    void HandleTracking(UINT message, POINT point);

    HFONT m_font = nullptr;
    bool m_tracking = false;
};

// The text that a message carries; null stands for the empty one.
std::u16string_view TextParam(LPARAM lParam);

// How the texts of fields and lists are drawn, and how far from the edge.
constexpr UINT kPlainLine = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
int TextPadding();

} // namespace platform
