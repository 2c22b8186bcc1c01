// Subclasses the edit field inside a combo box, so that another window decides which keys it gets.
#pragma once

#include "window/wnd.h"

class CeComboEdit : public CeWnd {
public:
    CeComboEdit();
    ~CeComboEdit() override;

    LRESULT OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

    // Is asked WM_GETDLGCODE while the field is visible. An answer of 0 leaves it to the field.
    HWND m_hwndOwner = nullptr;
};
