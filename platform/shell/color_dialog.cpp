/*
 * Runs the colour choice as a modal dialog around a single ColorPicker. ChooseColor builds the
 * picker from the caller's colours and passes its address through WM_INITDIALOG, where it becomes
 * a child window. The dialog ends with the id of whichever command arrives, and only IDOK copies
 * the picked colour back.
 */
#include "platform/color_dialog.h"

#include "platform/controls/dialogs/dialog.h"
#include "platform/kernel/last_error.h"
#include "platform/shell.h"
#include "platform/shell/color_picker.h"
#include "platform/shell/menu_bar_window.h"

using namespace platform;

namespace {

constexpr std::size_t kCustomColorCount = 16;

// It fills the screen, like the program's own dialogs.
void Open(HWND dialog, ColorPicker& picker)
{
    // The picker starts with an empty rectangle and takes its size from WM_SIZE, so it is created
    // before SHInitDialog fits the dialog to the screen.
    picker.Create(0, WS_CHILD | WS_VISIBLE | WS_TABSTOP, {}, dialog);
    MenuBarWindow::Open(dialog, {.buttons = {{IDOK, u"OK"}, {IDCANCEL, u"Cancel"}}});
    const SHINITDLGINFO info{SHIDIM_FLAGS, dialog, SHIDIF_DONEBUTTON | SHIDIF_SIZEDLGFULLSCREEN};
    SHInitDialog(&info);
}

INT_PTR ColorDialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        Open(dialog, *FromParam<ColorPicker*>(lParam));
        return TRUE;
    case WM_SIZE:
        MoveWindow(GetWindow(dialog, GW_CHILD), 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return TRUE;
    case WM_SETTINGCHANGE:
        return SHHandleWMSettingChange(dialog, wParam, lParam, nullptr);
    case WM_COMMAND:
        return EndDialog(dialog, LOWORD(wParam));
    default:
        return FALSE;
    }
}

} // namespace

BOOL ChooseColor(CHOOSECOLOR* choice)
{
    if (!choice || choice->lStructSize != sizeof *choice || !choice->lpCustColors)
        return Fail(ERROR_INVALID_PARAMETER);

    const COLORREF current = choice->Flags & CC_RGBINIT ? choice->rgbResult : RGB(0, 0, 0);
    // This pointer keeps the picker alive after its window is gone, because Chosen is read once
    // the dialog has ended.
    const auto picker =
        std::make_shared<ColorPicker>(current, std::span(choice->lpCustColors, kCustomColorCount));
    const auto dialog = Dialog::Build({{.text = u"Color", .style = WS_POPUP}}, choice->hwndOwner,
                                      ColorDialogProcedure);
    if (!dialog || dialog->RunModal(ToParam(picker.get())) != IDOK)
        return FALSE;
    choice->rgbResult = picker->Chosen();
    return TRUE;
}
