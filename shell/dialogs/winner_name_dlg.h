// Asks for the name of whoever made a best time. OK leaves it in `lastEnteredName`.
#pragma once

#include "shell/framework/framed_dialog.h"

class CWinnerNameDlg : public CFramedDialog {
public:
    CWinnerNameDlg();

    int OnInitDialog() override;
    void OnOKQuery(bool& proceed) override;
};
