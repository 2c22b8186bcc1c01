/*
 * Takes a dialog's keys out of the message stream and turns them into focus moves, clicks and
 * commands. IsDialogMessageW passes key presses to HandleDialogKey for the outermost dialog, and
 * translates and dispatches whatever that declines. Tab and the arrows both go through FindNext,
 * with a different list of windows and a different test. What a control is and which keys it wants
 * is learned from its answer to WM_GETDLGCODE, not from its class.
 */
#include "platform/controls/dialogs/dialog_navigation.h"

#include "platform/controls.h"
#include "platform/controls/dialogs/dialog.h"
#include "platform/controls/window_queries.h"

#include <algorithm>

namespace platform {
namespace {

bool IsDialog(HWND window)
{
    return Dialog::From<Dialog>(window) != nullptr;
}

bool HasDialogCode(HWND control, LRESULT code)
{
    return (SendMessageW(control, WM_GETDLGCODE, 0, 0) & code) != 0;
}

HWND OutermostDialog(HWND window)
{
    while (HasStyle(window, WS_CHILD) && IsDialog(GetParent(window)))
        window = GetParent(window);
    return window;
}

// In the order of the Tab key. A child dialog stands before its controls, which are left out while
// it is hidden or disabled.
std::vector<HWND> ControlsOf(HWND dialog)
{
    std::vector<HWND> controls;
    for (const HWND child : ChildrenOf(dialog)) {
        controls.push_back(child);
        if (IsDialog(child) && CanTakeFocus(child))
            std::ranges::copy(ControlsOf(child), std::back_inserter(controls));
    }
    return controls;
}

// The first that fits, going once round from the innermost control that holds `start`.
HWND FindNext(std::vector<HWND> controls, HWND start, bool backwards, bool (*fits)(HWND))
{
    // The focus may be in a window that is not listed, such as the field inside a combo box; its
    // nearest listed ancestor then stands for it. If there is none, the list is searched from its
    // beginning, or backwards from its end.
    while (start && std::ranges::find(controls, start) == controls.end())
        start = GetParent(start);
    if (backwards)
        std::ranges::reverse(controls);
    // Puts `start` last, so that it is found again only if nothing else fits. From B in A, B, C, D
    // the order is C, D, A, B, and backwards A, D, C, B.
    if (start)
        std::ranges::rotate(controls, std::next(std::ranges::find(controls, start)));
    const auto found = std::ranges::find_if(controls, fits);
    return found == controls.end() ? nullptr : *found;
}

// Child dialogs are listed too, but the focus goes to their controls rather than to them.
bool IsTabStop(HWND control)
{
    return HasStyle(control, WS_TABSTOP) && CanTakeFocus(control) && !IsDialog(control);
}

// WS_TABSTOP is not asked for, since the arrows must also reach radio buttons that Tab passes
// over.
bool IsGroupStop(HWND control)
{
    return CanTakeFocus(control) && !HasDialogCode(control, DLGC_STATIC);
}

bool IsDefaultButton(HWND control)
{
    return CanTakeFocus(control) && HasDialogCode(control, DLGC_DEFPUSHBUTTON);
}

// The arrows choose among radio buttons, and lead from any other control as Tab does.
void MoveByArrow(HWND dialog, HWND control, bool backwards)
{
    if (!IsRadioButton(control)) {
        FocusControl(GetNextDlgTabItem(dialog, control, backwards));
        return;
    }
    const HWND next = GetNextDlgGroupItem(dialog, control, backwards);
    FocusControl(next);
    if (IsRadioButton(next))
        SendMessageW(next, BM_CLICK, 0, 0);
}

void PressEnter(HWND dialog, HWND control)
{
    if (HasDialogCode(control, DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))
        SendMessageW(control, BM_CLICK, 0, 0);
    else
        ChooseDefaultCommand(dialog);
}

bool HandleDialogKey(HWND dialog, MSG& key)
{
    // A key that is held must not answer one dialog after another.
    if (key.lParam & kKeyWasDown && (key.wParam == VK_RETURN || key.wParam == VK_ESCAPE))
        return true;

    const HWND control = key.hwnd;
    // The key goes along with the question because the answer may depend on it: an edit field
    // outside a combo box wants the left and right arrows but not up and down.
    const LRESULT wanted = SendMessageW(control, WM_GETDLGCODE, key.wParam, ToParam(&key));
    if (wanted & DLGC_WANTALLKEYS)
        return false;

    switch (key.wParam) {
    case VK_TAB:
        FocusControl(GetNextDlgTabItem(dialog, control, IsKeyDown(VK_SHIFT)));
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (wanted & DLGC_WANTARROWS)
            return false;
        MoveByArrow(dialog, control, key.wParam == VK_LEFT || key.wParam == VK_UP);
        return true;
    case VK_RETURN:
        PressEnter(dialog, control);
        return true;
    case VK_ESCAPE:
        SendDialogCommand(dialog, IDCANCEL);
        return true;
    default:
        return false;
    }
}

} // namespace

bool CanTakeFocus(HWND control)
{
    return HasStyle(control, WS_VISIBLE) && IsWindowEnabled(control);
}

void FocusControl(HWND control)
{
    if (!control)
        return;
    if (HasDialogCode(control, DLGC_HASSETSEL))
        SendMessageW(control, EM_SETSEL, 0, -1);
    SetFocus(control);
}

std::vector<HWND> GroupOf(HWND control)
{
    // If no sibling up to here has WS_GROUP, the group begins with the first sibling.
    HWND first = control;
    while (!HasStyle(first, WS_GROUP) && GetWindow(first, GW_HWNDPREV))
        first = GetWindow(first, GW_HWNDPREV);

    std::vector<HWND> group{first};
    for (HWND next = GetWindow(first, GW_HWNDNEXT); next && !HasStyle(next, WS_GROUP);
         next = GetWindow(next, GW_HWNDNEXT))
        group.push_back(next);
    return group;
}

bool IsRadioButton(HWND control)
{
    return HasDialogCode(control, DLGC_RADIOBUTTON);
}

// The command goes out with a null handle if no control has the id, which lets Esc cancel a dialog
// that has no such button.
void SendDialogCommand(HWND dialog, int id)
{
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), ToParam(GetDlgItem(dialog, id)));
}

void ChooseDefaultCommand(HWND control)
{
    const HWND dialog = OutermostDialog(control);
    if (const HWND button = FindNext(ControlsOf(dialog), nullptr, false, IsDefaultButton))
        SendMessageW(button, BM_CLICK, 0, 0);
    else if (IsDialog(dialog))
        SendDialogCommand(dialog, IDOK);
}

} // namespace platform

using namespace platform;

BOOL IsDialogMessageW(HWND dialog, MSG* message)
{
    if (!IsWindow(dialog) || !IsSelfOrChild(dialog, message->hwnd))
        return FALSE;
    if (message->message != WM_KEYDOWN || !HandleDialogKey(OutermostDialog(dialog), *message)) {
        TranslateMessage(message);
        DispatchMessageW(message);
    }
    // The message is used up, whether as a dialog key or by the dispatch above, so the caller must
    // not dispatch it again.
    return TRUE;
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous)
{
    return FindNext(ControlsOf(dialog), control, previous, IsTabStop);
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous)
{
    // Without a control the group of the dialog's first child is searched.
    const HWND member = control ? control : GetWindow(dialog, GW_CHILD);
    return FindNext(GroupOf(member), control, previous, IsGroupStop);
}
