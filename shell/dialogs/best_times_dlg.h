// Shows the best times of the game in play, and can clear them.
#pragma once

#include "shell/best_times.h"
#include "shell/framework/framed_dialog.h"

class CBestTimesDlg : public CFramedDialog {
public:
    CBestTimesDlg();

    int OnInitDialog() override;
    int OnCommand(WPARAM wParam, LPARAM lParam, bool& bHandled) override;
    LRESULT OnNotify(int idCtrl, NMHDR* pnmh, bool& bHandled) override;
    void OnSize(UINT nType, int cx, int cy, bool& bHandled) override;

private:
    void FillList();

    BestTimesTable m_table;
};
