#include "window/combo_edit.h"

CeComboEdit::CeComboEdit() = default;
CeComboEdit::~CeComboEdit() = default;

LRESULT CeComboEdit::OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    if (uMsg != WM_GETDLGCODE || !IsWindowVisible())
        return 0;
    const LRESULT code = SendMessageW(m_hwndOwner, uMsg, wParam, lParam);
    bHandled |= code != 0;
    return code;
}
