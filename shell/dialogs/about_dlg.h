// The program's name, version and maker beside its logo.
#pragma once

#include "shell/framework/framed_dialog.h"

class CAboutDlg : public CFramedDialog {
public:
    CAboutDlg();

    int OnInitDialog() override;
    bool IsScrollable() const override { return true; }

private:
    void FillControls();

    OwnedBitmap m_logo;
    OwnedFont m_productFont;
};
