#include "window/icon_button.h"

#include "platform/dialogs.h"

template class CeList<CeIconButtonBase*>;

namespace {

// Adjacent buttons share a column of pixels.
constexpr int kDefaultPadding = -1;

// Every other timer id is that of a repeating button.
constexpr UINT kClickTimer = 2;
constexpr UINT kDoubleTapMilliseconds = 250;

UINT RepeatMilliseconds(int repeatsSoFar)
{
    constexpr int kSlowRepeats = 3;
    constexpr UINT kSlowMilliseconds = 200;
    constexpr UINT kFastMilliseconds = 50;
    return repeatsSoFar < kSlowRepeats ? kSlowMilliseconds : kFastMilliseconds;
}

} // namespace

CeIconButton::CeIconButton()
{
    RemoveButtons(false);
}

CeIconButton::~CeIconButton() = default;

BOOL CeIconButton::Create(const RECT& rect, HWND parent, HINSTANCE instance)
{
    return CeWnd::Create(u"", parent, rect, nullptr, WS_CHILD | WS_VISIBLE, WS_EX_NOACTIVATE, 0,
                         instance);
}

BOOL CeIconButton::Subsume(HWND control, HINSTANCE instance)
{
    const HWND parent = ::GetParent(control);
    const CeRect rect = WindowRectIn(control, parent);
    const BOOL created = Create(rect, parent, instance);
    AddButton(new CeIconButtonBase({0, 0, rect.Width(), 0}, ::GetDlgCtrlID(control)));
    SetWindowPos(::GetWindow(control, GW_HWNDPREV), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ::ShowWindow(control, SW_HIDE);
    ::DestroyWindow(control);
    return created;
}

CeIconButtonBase* CeIconButton::Adopt(CeIconButtonBase* button)
{
    button->m_pOwner = this;
    return button;
}

void CeIconButton::AddButton(CeIconButtonBase* button)
{
    m_buttons.AddTail(Adopt(button));
}

void CeIconButton::AddButtonAfter(UINT id, CeIconButtonBase* button)
{
    CeIconButtonBase* current = CurrentButton();
    GetButton(id); // for the cursor that it leaves
    m_buttons.InsertAfterCurrent(Adopt(button));
    FollowCurrentButton(current);
}

void CeIconButton::InsertButtonAtPos(WORD pos, CeIconButtonBase* button)
{
    CeIconButtonBase* current = CurrentButton();
    m_buttons.InsertAt(pos, Adopt(button));
    FollowCurrentButton(current);
}

void CeIconButton::RemoveButton(WORD pos)
{
    CeIconButtonBase* current = CurrentButton();
    if (m_buttons.GetAt(pos) == current)
        current = nullptr;
    m_buttons.RemoveAt(pos);
    FollowCurrentButton(current);
}

void CeIconButton::RemoveButton(UINT id)
{
    if (const int pos = PositionOf(GetButton(id)))
        RemoveButton(static_cast<WORD>(pos));
}

void CeIconButton::RemoveButtons(bool redraw)
{
    m_crBack = GetSysColor(COLOR_BTNFACE | SYS_COLOR_INDEX_FLAG);
    m_bEdge = false;
    m_nPadding = kDefaultPadding;
    m_nClickState = kIdle;
    m_nRepeatCount = 0;
    m_bTracking = false;
    m_nCurrent = 0;
    m_buttons.RemoveAll();
    if (redraw)
        Invalidate(TRUE);
}

CeIconButtonBase* CeIconButton::GetButton(WORD pos)
{
    return m_buttons.GetAt(pos);
}

// Leaves the list's cursor on the button, or else on the last one.
CeIconButtonBase* CeIconButton::GetButton(UINT id)
{
    for (int pos = GetButtonLBound(); pos <= m_buttons.GetLastIndex(); ++pos) {
        if (CeIconButtonBase* button = m_buttons.GetAt(pos); button->m_nID == id)
            return button;
    }
    return nullptr;
}

CeIconButtonBase* CeIconButton::GetButtonFirst()
{
    return m_buttons.GetAt(GetButtonLBound());
}

int CeIconButton::GetButtonLBound() const
{
    return m_buttons.GetLowerBound();
}

int CeIconButton::CompareFunc(CeIconButtonBase* const& a, CeIconButtonBase* const& b, DWORD)
{
    if (!a || !b)
        return !a - !b;
    return (a->m_nID > b->m_nID) - (a->m_nID < b->m_nID);
}

void CeIconButton::SetGroupChecked(UINT id)
{
    for (CeIconButtonBase* button : m_buttons)
        button->SetChecked(button->m_nID == id, true);
    Invalidate(FALSE);
}

void CeIconButton::InvalidateButton(UINT id)
{
    if (const CeIconButtonBase* button = GetButton(id))
        InvalidateRect(&button->m_rcButton, FALSE);
}

void CeIconButton::SetButtonPadding(int pixels)
{
    m_nPadding = pixels;
}

void CeIconButton::SetLook(bool edge, COLORREF back)
{
    m_bEdge = edge;
    if (back <= RGB(255, 255, 255))
        m_crBack = back;
}

CeIconButtonBase* CeIconButton::CurrentButton()
{
    return m_buttons.GetAt(m_nCurrent);
}

int CeIconButton::PositionOf(const CeIconButtonBase* button)
{
    for (int pos = GetButtonLBound(); button && pos <= m_buttons.GetLastIndex(); ++pos) {
        if (m_buttons.GetAt(pos) == button)
            return pos;
    }
    return 0;
}

// A press or a tap under way stays with its button while others come and go, and ends with it.
void CeIconButton::FollowCurrentButton(const CeIconButtonBase* current)
{
    m_nCurrent = PositionOf(current);
}

CeIconButtonBase* CeIconButton::ChangeCurrentButton(int pos)
{
    if (pos != m_nCurrent)
        m_nClickState = kIdle;
    m_nRepeatCount = 0;
    m_nCurrent = pos;
    return CurrentButton();
}

void CeIconButton::SetCurrentButtonPressed(bool pressed)
{
    if (CeIconButtonBase* button = CurrentButton())
        button->SetPressed(pressed);
    UpdateWindow();
}

CeIconButtonBase* CeIconButton::ChooseButtonOnMessage(POINT point)
{
    CeIconButtonBase* previous = CurrentButton();
    for (int pos = GetButtonLBound(); pos <= m_buttons.GetLastIndex(); ++pos) {
        if (!m_buttons.GetAt(pos)->m_rcButton.PtInRect(point))
            continue;
        if (previous)
            previous->SetPressed(false);
        ChangeCurrentButton(pos);
        SetCurrentButtonPressed(true);
        return CurrentButton();
    }
    if (previous)
        SetCurrentButtonPressed(false);
    return nullptr;
}

void CeIconButton::OnLButtonDown(UINT, POINT point, bool& bHandled)
{
    bHandled = true;
    const CeIconButtonBase* button = ChooseButtonOnMessage(point);
    if (button && IsWindowVisible() && !TakeHold(*button, point) && !TakeArrowTap(*button, point))
        StartPress();
}

bool CeIconButton::TakeHold(const CeIconButtonBase& button, POINT point)
{
    const bool hasToolTip = button.m_szToolTip[0] != u'\0';
    if (!button.m_bContext && !hasToolTip)
        return false;

    const SHRGINFO gesture{.cbSize = sizeof gesture,
                           .hwndClient = m_hWnd,
                           .ptDown = point,
                           .dwFlags = SHRG_RETURNCMD | SHRG_LONGDELAY};
    if (SHRecognizeGesture(&gesture) != GN_CONTEXTMENU)
        return false;

    if (!hasToolTip) {
        NMRGINFO hold{.hdr = {m_hWnd, button.m_nID, GN_CONTEXTMENU}, .ptAction = point};
        SendMessageW(GetParent(), WM_NOTIFY, 0, ToParam(&hold));
    }
    return true;
}

bool CeIconButton::TakeArrowTap(const CeIconButtonBase& button, POINT point)
{
    CeRect arrow = button.m_rcButton;
    arrow.left = arrow.right - button.ArrowWidth();
    if (!arrow.PtInRect(point))
        return false;

    Notify(button.m_nID, IBN_ARROW);
    m_nClickState = IBN_ARROW;
    SetCurrentButtonPressed(false);
    m_bTracking = false;
    return true;
}

void CeIconButton::StartPress()
{
    m_bTracking = true;
    if (m_nClickState == kIdle && Notify(CurrentButton()->m_nID, IBN_PRESSED) != 0) {
        SetCurrentButtonPressed(false);
        return;
    }

    // The parent may have removed the button meanwhile.
    const CeIconButtonBase* button = CurrentButton();
    if (!button)
        return;
    if (m_nClickState == IBN_CLICKED && button->m_bDoubleClick) {
        m_nClickState = IBN_DBLCLK;
        DeliverClickNow();
        return;
    }
    m_nClickState = IBN_CLICKED;
    if (button->m_bRepeat)
        SetTimer(button->m_nID, button->m_nRepeatDelay);
}

void CeIconButton::OnMouseMove(UINT, POINT point, bool&)
{
    if (m_bTracking)
        ChooseButtonOnMessage(point);
}

void CeIconButton::OnLButtonUp(UINT, POINT, bool& bHandled)
{
    bHandled = true;
    m_bTracking = false;
    SetCurrentButtonPressed(false);
    // A button that was removed during its press has left the stylus captured.
    if (GetCapture() == m_hWnd)
        ReleaseCapture();

    const CeIconButtonBase* button = CurrentButton();
    if (button && m_nClickState < IBN_DBLCLK) {
        m_nClickState = IBN_CLICKED;
        if (button->m_bDoubleClick)
            SetTimer(kClickTimer, kDoubleTapMilliseconds);
        else
            DeliverClickNow();
    }
    if (m_nClickState == IBN_ARROW)
        m_nClickState = kIdle;
}

// Through the handler, which also cancels a click that is still waiting.
void CeIconButton::DeliverClickNow()
{
    bool bHandled = false;
    OnTimer(kClickTimer, bHandled);
}

void CeIconButton::OnTimer(UINT nIDEvent, bool&)
{
    KillTimer(nIDEvent);
    if (nIDEvent == kClickTimer)
        DeliverClick();
    else
        Repeat(nIDEvent);
}

void CeIconButton::DeliverClick()
{
    if (const CeIconButtonBase* button = CurrentButton(); button && m_nClickState != kIdle)
        Notify(button->m_nID, m_nClickState);
    if (m_nClickState == IBN_CLICKED)
        m_nClickState = kIdle;
}

void CeIconButton::Repeat(UINT id)
{
    const CeIconButtonBase* button = GetButton(id);
    if (!button || !button->m_bPressed || !button->m_bRepeat)
        return;
    Notify(id, IBN_REPEAT);
    SetTimer(id, RepeatMilliseconds(++m_nRepeatCount));
}

LRESULT CeIconButton::Notify(UINT id, int code)
{
    return SendMessageW(GetParent(), WM_COMMAND, MAKEWPARAM(id, code), ToParam(m_hWnd));
}

void CeIconButton::OnEnable(BOOL, bool& bHandled)
{
    bHandled = true;
    SetCurrentButtonPressed(false);
}

LRESULT CeIconButton::OnMessage(UINT uMsg, WPARAM, LPARAM, bool&)
{
    if (uMsg == WM_CANCELMODE)
        SetCurrentButtonPressed(false);
    return 0;
}
