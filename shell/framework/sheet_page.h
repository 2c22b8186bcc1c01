// One page of a CPageSheet: a child dialog that exists, hidden, from its construction on.
#pragma once

#include "shell/look.h"
#include "window/dialog.h"

class CPageSheet;

// The sheet drives its pages through these virtuals. Their defaults accept, do nothing or give the
// shared background brush, so a page overrides just what it needs.
class CSheetPage : public CeDialog {
public:
    CSheetPage(CPageSheet& sheet, UINT templateId);

    INT_PTR OnCtlColorStatic(HDC, HWND, bool&) override { return DialogBackground(); }
    // OnSize asks this at each resize; a page that answers false gets no scroll range.
    virtual bool IsScrollable() const { return true; }
    virtual bool Validate(bool /*closing*/) { return true; }
    virtual void OnSetActive() {}
    virtual void OnKillActive() {}
    virtual void OnHelp() {}
    virtual void OnExtraCommand(WPARAM /*wParam*/) {}
    virtual INT_PTR OnCtlColorBtn(HDC, HWND, bool&) { return DialogBackground(); }
    virtual INT_PTR OnCtlColorEdit(HDC, HWND, bool&) { return DialogBackground(); }
    virtual INT_PTR OnCtlColorListBox(HDC, HWND, bool&) { return DialogBackground(); }
    virtual INT_PTR OnCtlColorScrollBar(HDC, HWND, bool&) { return DialogBackground(); }

    void OnSize(UINT nType, int cx, int cy, bool& bHandled) override;
    LRESULT OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;
    void OnVScroll(UINT request, int position, int thumbPosition, bool& bHandled);

protected:
    // Taken over as a plain handle, which the page does not delete.
    HFONT m_hTitleFont; // the sheet's
    // Set from a reference, hence not null, and used as the parent window in Create.
    CPageSheet* m_pSheet;
    UINT m_nTemplateId;
};
