// A text under a title, answered with one of the commands of its soft keys.
#pragma once

#include "shell/framework/framed_dialog.h"
#include "utility/str.h"

#include <span>
#include <vector>

class CMessageDlg : public CFramedDialog {
public:
    CMessageDlg(UINT titleId, UINT textId, UINT menuBarId, UINT menuBarId2,
                std::span<const UINT> commandIds);

    // The command that was chosen, or 0 if the dialog was closed another way.
    int GetResult() const { return m_nResult; }

    int OnInitDialog() override;
    int OnCommand(WPARAM wParam, LPARAM lParam, bool& bHandled) override;

private:
    CStr m_strText;
    int m_nResult = 0;
    std::vector<UINT> m_pCommandIds;
};
