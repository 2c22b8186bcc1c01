#include "window/label_edit.h"

#include "platform/controls.h"
#include "platform/gdi_guards.h"
#include "window/geometry.h"
#include "window/scaling.h"

#include <utility>

namespace {

constexpr int kSelectionLimit = 32000;

// All that the class tells apart.
enum class Group { Edit, Combo, Plain, Unknown };

Group GroupOf(CeLabelEdit::tagTYPE type)
{
    switch (type) {
    case CeLabelEdit::Edit:
    case CeLabelEdit::MultilineEdit:
    case CeLabelEdit::NumberEdit:
    case CeLabelEdit::PasswordEdit:
        return Group::Edit;
    case CeLabelEdit::Combo:
    case CeLabelEdit::NumberCombo:
    case CeLabelEdit::HistoryCombo:
        return Group::Combo;
    case CeLabelEdit::DropList:
    case CeLabelEdit::DatePicker:
    case CeLabelEdit::TimePicker:
    case CeLabelEdit::Button:
        return Group::Plain;
    }
    return Group::Unknown;
}

bool HasArrow(CeLabelEdit::tagTYPE type)
{
    return GroupOf(type) == Group::Combo || type == CeLabelEdit::DropList;
}

void AddBorder(HWND control)
{
    CeBaseWnd::ModifyStyle(control, 0, WS_BORDER, SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
}

void SetMargins(HWND edit, bool clean)
{
    const int margin = clean ? g_HIDPI_BorderPixels : 0;
    SendMessageW(edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(margin, margin));
}

// The bottom of the frame stays as an underline, unless it is reserved.
RECT LabelLook(SIZE size, bool reserveBottom)
{
    const int border = g_HIDPI_BorderPixels;
    return {border, border, size.cx - border, size.cy - (reserveBottom ? 2 * border : 0)};
}

} // namespace

CeLabelEdit::CeLabelEdit(tagTYPE type) : m_nType(type) {}

CeLabelEdit::~CeLabelEdit()
{
    // The edit field belongs to the combo box.
    if (m_pComboEdit)
        m_pComboEdit->Unsubclass();
}

BOOL CeLabelEdit::Subsume(HWND control, HINSTANCE, bool keepStyle, bool reserveBottom)
{
    if (!control)
        return FALSE;

    m_bReserveBottom = reserveBottom;
    m_bKeepStyle = keepStyle;
    m_hwndControl = control;
    m_hwndMsgParent = ::GetParent(control);
    OnCleanStyle(true);
    const BOOL bound = Subclass(control);
    OnControlCreate(control);
    return bound;
}

void CeLabelEdit::SetType(tagTYPE type)
{
    m_nType = type;
}

CeLabelEdit::tagTYPE CeLabelEdit::GetType() const
{
    return m_nType;
}

bool CeLabelEdit::SetReadOnly(bool readOnly)
{
    m_bReadOnly = readOnly;
    SendMessageW(m_hwndControl, EM_SETREADONLY, readOnly, 0);
    return readOnly;
}

bool CeLabelEdit::IsReadOnly() const
{
    return m_bReadOnly;
}

void CeLabelEdit::SetHandleDlgCode(bool handle)
{
    m_bHandleDlgCode = handle;
}

bool CeLabelEdit::GetHandleDlgCode() const
{
    return m_bHandleDlgCode;
}

void CeLabelEdit::SetParentForMessages(HWND parent)
{
    m_hwndMsgParent = parent;
    if (m_pComboEdit)
        m_pComboEdit->m_hwndOwner = parent;
}

int CeLabelEdit::GetText(WCHAR* buffer, int maxChars) const
{
    return GetWindowTextW(buffer, maxChars);
}

void CeLabelEdit::SelectAll()
{
    SendMessageW(m_hwndControl, EM_SETSEL, 0, kSelectionLimit);
}

void CeLabelEdit::OnCleanStyle(bool clean)
{
    const Group group = GroupOf(m_nType);
    if (!m_hwndControl || m_bKeepStyle || group == Group::Unknown)
        return;

    if (group == Group::Edit) {
        AddBorder(m_hwndControl);
        SetMargins(m_hwndControl, clean);
    } else if (group == Group::Combo) {
        BindComboEdit();
        SetMargins(InnerEdit(), clean);
    }
    const CeSize size = WindowRectOf(m_hwndControl).Size();
    const bool reserveBottom = m_bReserveBottom && group != Group::Plain;
    ApplyRegion(clean ? LabelLook(size, reserveBottom) : RECT{0, 0, size.cx, size.cy});
}

HWND CeLabelEdit::InnerEdit() const
{
    return ::GetWindow(m_hwndControl, GW_CHILD);
}

void CeLabelEdit::BindComboEdit()
{
    if (m_bHandleDlgCode || m_pComboEdit)
        return;
    m_pComboEdit = std::make_unique<CeComboEdit>();
    m_pComboEdit->Subclass(InnerEdit());
    m_pComboEdit->m_hwndOwner = m_hwndMsgParent;
}

void CeLabelEdit::ApplyRegion(const RECT& visible)
{
    OwnedRegion region(CreateRectRgn(visible.left, visible.top, visible.right, visible.bottom));
    m_hRgn = ::SetWindowRgn(m_hwndControl, region.get(), TRUE) ? region.release() : nullptr;
}

void CeLabelEdit::OnSize(UINT nType, int cx, int cy, bool& bHandled)
{
    if (m_hRgn)
        SetWindowRgn(nullptr, FALSE);
    CeMsgWnd::OnSize(nType, cx, cy, bHandled);
    if (m_hRgn)
        ApplyRegion(LabelLook({cx, cy}, m_bReserveBottom));
}

void CeLabelEdit::OnLButtonDown(UINT nFlags, POINT point, bool& bHandled)
{
    CeRect arrow = ClientRectOf(m_hWnd);
    arrow.left = arrow.right - GetSystemMetrics(SM_CYHSCROLL);
    m_bArrowClicked = HasArrow(m_nType) && arrow.PtInRect(point);
    bHandled = m_bArrowClicked ? OnControlArrowClicked() : OnControlClicked();
    CeMsgWnd::OnLButtonDown(nFlags, point, bHandled);
}

int CeLabelEdit::OnCommand(WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    if (lParam != 0 && GroupOf(m_nType) == Group::Combo) {
        if (HIWORD(wParam) == EN_SETFOCUS && GetFocus() == InnerEdit())
            bHandled |= OnInnerEditFocus();
        else if (HIWORD(wParam) == EN_KILLFOCUS)
            bHandled |= OnControlLostFocus() != 0;
    }
    return CeMsgWnd::OnCommand(wParam, lParam, bHandled);
}

bool CeLabelEdit::OnInnerEditFocus()
{
    OnCleanStyle(false);
    const DWORD stylus = GetMessagePos();
    if (!WindowRectOf(m_hwndControl).PtInRect({LOWORD(stylus), HIWORD(stylus)}))
        return OnControlFocus();

    // A tap on the arrow has been reported already.
    return !std::exchange(m_bArrowClicked, false) && OnControlClicked();
}

LRESULT CeLabelEdit::OnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled)
{
    switch (uMsg) {
    case WM_SETFOCUS:
        OnCleanStyle(false);
        bHandled |= OnControlFocus() != 0;
        break;
    case WM_KILLFOCUS:
        OnCleanStyle(true);
        bHandled |= OnControlLostFocus() != 0;
        break;
    case CB_EDITFOCUSLOST:
        if (GroupOf(m_nType) == Group::Combo)
            OnCleanStyle(true);
        break;
    case WM_GETDLGCODE:
        if (IsWindowVisible() && !m_bHandleDlgCode) {
            const LRESULT code = SendMessageW(m_hwndMsgParent, uMsg, wParam, lParam);
            bHandled |= code != 0;
            return code;
        }
        break;
    }
    return 0;
}

BOOL CeLabelEdit::Notify(UINT code)
{
    return SendMessageW(m_hwndMsgParent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), code),
                        ToParam(m_hwndControl)) != 0;
}

BOOL CeLabelEdit::OnControlFocus()
{
    return Notify(LEN_SETFOCUS);
}

BOOL CeLabelEdit::OnControlLostFocus()
{
    return Notify(LEN_KILLFOCUS);
}

BOOL CeLabelEdit::OnControlClicked()
{
    return Notify(LEN_CLICKED);
}

BOOL CeLabelEdit::OnControlArrowClicked()
{
    return Notify(LEN_ARROWCLICKED);
}

void CeLabelEdit::OnControlCreate(HWND) {}
void CeLabelEdit::OnControlDestroy(HWND) {}
