// The base of every dialog of the program. It holds the dialog's own controls and runs as a child
// of a CDialogFrame, which adds the title and the soft keys.
#pragma once

#include "shell/look.h"
#include "window/dialog.h"

#include <memory>

class CDialogFrame;
class CMenuBar;

class CFramedDialog : public CeDialog {
public:
    // Without a title the id is 0.
    CFramedDialog(UINT templateId, UINT titleId, UINT bitmapId, UINT menuBarId, UINT menuBarId2);
    ~CFramedDialog() override;

    // Gives IDOK, IDCANCEL or what was passed to EndDialog.
    int DoModal(HWND parent);

    HFONT TitleFont() const { return m_hTitleFont; }

    int OnInitDialog() override { return FALSE; }
    INT_PTR OnCtlColorStatic(HDC, HWND, bool&) override { return DialogBackground(); }
    virtual void EndDialog(int result);
    virtual INT_PTR OnCtlColorBtn(HDC, HWND, bool&) { return DialogBackground(); }
    virtual INT_PTR OnCtlColorEdit(HDC, HWND, bool&) { return DialogBackground(); }
    virtual INT_PTR OnCtlColorListBox(HDC, HWND, bool&) { return DialogBackground(); }
    virtual INT_PTR OnCtlColorScrollBar(HDC, HWND, bool&) { return DialogBackground(); }

    // Clearing `proceed` keeps the dialog open.
    virtual void OnOKQuery(bool& /*proceed*/) {}
    virtual void OnCancelQuery(bool& /*proceed*/) {}

    virtual void OnExtraCommand(WPARAM /*wParam*/) {}
    virtual bool IsScrollable() const { return false; }
    virtual void OnHelp() {}
    virtual void ShowPageMenu(const RECT* /*button*/) {}

    int OnCommand(WPARAM wParam, LPARAM lParam, bool& bHandled) override;
    void OnSize(UINT nType, int cx, int cy, bool& bHandled) override;
    LRESULT OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

protected:
    // With the picture that all dialogs have, and soft keys whatever the main window shows.
    CFramedDialog(UINT templateId, UINT titleId, UINT menuBarId);

private:
    friend class CDialogFrame;

    void CreateInFrame(HFONT titleFont, CMenuBar* menuBar);

    HFONT m_hTitleFont = nullptr;   // the frame's
    CMenuBar* m_pMenuBar = nullptr; // the frame's
    std::unique_ptr<CDialogFrame> m_pFrame;
    UINT m_nTemplateId;
};
