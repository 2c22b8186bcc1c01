// Shows a game's rules or a help text in the platform's HTML viewer.
#pragma once

#include "platform/kernel.h"
#include "shell/framework/framed_dialog.h"
#include "utility/str.h"

class CHtmlViewDlg : public CFramedDialog {
public:
    CHtmlViewDlg(UINT titleId, const CStr& html);
    CHtmlViewDlg(UINT titleId, UINT htmlId);

    int OnInitDialog() override;
    void EndDialog(int result) override;
    void OnSize(UINT nType, int cx, int cy, bool& bHandled) override;

private:
    bool CreateViewer();
    void FillViewer();

    CStr m_strHtml;
    OwnedHandle<HMODULE, FreeLibrary> m_hHtmlLib;
    HWND m_hHtmlView = nullptr;
};
