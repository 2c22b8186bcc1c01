// A window for a dialog's control that leaves a tap to the control's own procedure.
#pragma once

#include "window/wnd.h"

class CeDlgControlContext : public CeWnd {
public:
    CeDlgControlContext();
    ~CeDlgControlContext() override;

private:
    void OnLButtonDown(UINT nFlags, POINT point, bool& bHandled) override;
};
