/*
 * Turns input into a click that the parent hears as BN_CLICKED. Space and the mouse both set
 * m_pressed first, and letting go passes through Release, which clicks only if it is still set;
 * BM_CLICK goes straight to Click. The low bits of the window style are read anew at each use, so
 * BM_SETSTYLE changes painting and clicking alike. The mark of a check box or radio button lives
 * in m_checked, and a clicked radio button sets those of its group by BM_SETCHECK.
 */
#include "platform/controls/button.h"

#include "platform/controls/dialogs/dialog_navigation.h"
#include "platform/gdi/rect.h"
#include "platform/kernel/environment.h"

#include <utility>

namespace platform {
namespace {

constexpr DWORD kKindMask = 0x0F;

// At 96 dots per inch.
constexpr int kLabelGap = 5;
constexpr int kFocusPadding = 2;

} // namespace

LRESULT Button::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case BM_GETCHECK:
        return m_checked ? BST_CHECKED : BST_UNCHECKED;
    case BM_SETCHECK:
        SetChecked(wParam != BST_UNCHECKED);
        return 0;
    case BM_SETSTYLE:
        SetButtonStyle(LOWORD(wParam));
        return 0;
    case BM_CLICK:
        Click();
        return 0;
    case WM_KEYUP:
        // While the mouse holds the button, its own release decides about the click, so letting go
        // of Space then does nothing.
        if (wParam == VK_SPACE && !IsTracking())
            Release();
        return 0;
    default:
        return Control::HandleMessage(message, wParam, lParam);
    }
}

void Button::Paint(HDC dc)
{
    const bool hasMark = IsCheckBox() || IsRadio();
    const COLORREF textColor = PaintBackground(dc, hasMark ? WM_CTLCOLORSTATIC : WM_CTLCOLORBTN);
    theme::State state = ThemeState();
    state.pressed = m_pressed;

    if (hasMark) {
        state.selected = m_checked;
        PaintMarkAndLabel(dc, state, textColor);
    } else if (Kind() == BS_OWNERDRAW) {
        DrawByOwner(dc, {.CtlType = ODT_BUTTON,
                         .itemState = (m_pressed ? ODS_SELECTED : 0) | (HasFocus() ? ODS_FOCUS : 0),
                         .rcItem = ClientRect()});
    } else {
        state.selected = state.focused || Kind() == BS_DEFPUSHBUTTON;
        theme::DrawPushButton(dc, ClientRect(), Text(), state);
    }
}

LRESULT Button::DialogCode(UINT) const
{
    if (IsCheckBox())
        return 0;
    if (IsRadio())
        return DLGC_RADIOBUTTON;
    return Kind() == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON;
}

void Button::OnFocusChanged(bool focused)
{
    if (!focused)
        SetPressed(false);
    else if (Style() & BS_NOTIFY)
        SendCommand(BN_SETFOCUS);
}

void Button::OnKeyDown(UINT key)
{
    if (key == VK_SPACE)
        SetPressed(true);
}

void Button::OnPress(POINT)
{
    SetFocus(Handle());
    BeginTracking();
    SetPressed(true);
}

void Button::OnDrag(POINT point)
{
    SetPressed(Contains(ClientRect(), point));
}

DWORD Button::Kind() const
{
    return Style() & kKindMask;
}

void Button::PaintMarkAndLabel(HDC dc, theme::State state, COLORREF textColor) const
{
    const RECT client = ClientRect();
    const RECT mark{0, 0, theme::MarkSize(), client.bottom};
    (IsRadio() ? theme::DrawRadioButton : theme::DrawCheckBox)(dc, mark, state);

    const std::u16string text = Text();
    RECT label{mark.right + Scaled(kLabelGap), 0, client.right, client.bottom};
    theme::DrawLabel(dc, label, text, textColor, DT_SINGLELINE | DT_VCENTER);
    if (state.focused) {
        // With a mark 13 wide at 96 dots per inch the label starts at 18; a text 40 wide then gets
        // a focus mark from 16 to 60, cut to the client area.
        label.right = label.left + theme::TextWidth(text, Font());
        theme::DrawFocusMark(dc, Intersection(Inset(label, -Scaled(kFocusPadding), 0), client));
    }
}

void Button::SetButtonStyle(WORD style)
{
    // Only the low word is replaced, so visibility and the other window styles stay: 0x0001 on
    // 0x50010000 gives 0x50010001.
    SetWindowLongW(Handle(), GWL_STYLE, MAKELONG(style, HIWORD(Style())));
    Invalidate();
}

void Button::SetPressed(bool pressed)
{
    // Key repeat and mouse moves call this over and over; only a change repaints.
    if (std::exchange(m_pressed, pressed) != pressed)
        Invalidate();
}

void Button::SetChecked(bool checked)
{
    m_checked = checked && (IsCheckBox() || IsRadio());
    Invalidate();
}

void Button::Release()
{
    if (!m_pressed)
        return;
    SetPressed(false);
    Click();
}

void Button::Click()
{
    // The mark changes before the parent hears of the click, so BM_GETCHECK in its handler answers
    // the new state.
    if (IsCheckBox())
        SetChecked(!m_checked);
    else if (IsRadio())
        CheckAloneInGroup();
    SendCommand(BN_CLICKED);
}

void Button::CheckAloneInGroup()
{
    for (const HWND member : GroupOf(Handle())) {
        if (IsRadioButton(member))
            SendMessageW(member, BM_SETCHECK, member == Handle() ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

} // namespace platform
