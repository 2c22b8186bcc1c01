// Shows a game's statistics, and can clear them.
#pragma once

#include "shell/framework/framed_dialog.h"
#include "shell/statistics.h"

class CStatisticsDlg : public CFramedDialog {
public:
    explicit CStatisticsDlg(const GameStatistics& statistics);

    int OnInitDialog() override;
    // Makes CFramedDialog::OnSize add a scroll bar when the controls do not fit.
    bool IsScrollable() const override { return true; }
    int OnCommand(WPARAM wParam, LPARAM lParam, bool& bHandled) override;

private:
    void FillTexts();
    // Rounds down, and gives 0 before the first game instead of dividing by zero.
    DWORD PerGame(DWORD total) const { return m_played == 0 ? 0 : total / m_played; }

    WORD m_played;
    WORD m_won;
    DWORD m_totalSeconds;
};
