// What a window can ask of the top bar and of the screen's space.
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "platform/shell/system_shell.h"

using platform::SystemShell;
using Wishes = SystemShell::Wishes;

namespace {

void Switch(bool& setting, DWORD state, DWORD onFlag, DWORD offFlag)
{
    if (state & (onFlag | offFlag))
        setting = state & onFlag;
}

} // namespace

BOOL SHInitExtraControls()
{
    return TRUE;
}

void SHShowOutOfMemory(HWND owner, UINT)
{
    MessageBoxW(owner, u"There is not enough memory to complete this operation.", u"Out of Memory",
                MB_OK | MB_ICONERROR);
}

BOOL SHFullScreen(HWND window, DWORD state)
{
    return SystemShell::Current().ChangeWishes(window, [state](Wishes& wishes) {
        Switch(wishes.hidesTopBar, state, SHFS_HIDETASKBAR, SHFS_SHOWTASKBAR);
        Switch(wishes.hidesPanelButton, state, SHFS_HIDESIPBUTTON, SHFS_SHOWSIPBUTTON);
    });
}

BOOL SHDoneButton(HWND window, DWORD state)
{
    return SystemShell::Current().ChangeWishes(
        window, [state](Wishes& wishes) { Switch(wishes.okButton, state, SHDB_SHOW, SHDB_HIDE); });
}

BOOL SHSetNavBarText(HWND window, const WCHAR* text)
{
    return SystemShell::Current().ChangeWishes(window, [text](Wishes& wishes) {
        wishes.title = text ? std::optional<std::u16string>(text) : std::nullopt;
    });
}

BOOL SHInitDialog(const SHINITDLGINFO* info)
{
    if (!info || info->dwMask != SHIDIM_FLAGS || !IsWindow(info->hDlg))
        return FALSE;
    if (info->dwFlags & SHIDIF_DONEBUTTON)
        SHDoneButton(info->hDlg, SHDB_SHOW);
    if (info->dwFlags & SHIDIF_SIPDOWN)
        SipShowIM(SIPF_OFF);
    if (info->dwFlags & SHIDIF_SIZEDLGFULLSCREEN)
        SystemShell::Current().Fit(info->hDlg);
    return TRUE;
}

BOOL Shell_NotifyIcon(DWORD action, const NOTIFYICONDATA* data)
{
    if (!data || action > NIM_DELETE)
        return FALSE;
    platform::TopBar& bar = SystemShell::Current().Bar();
    if (action == NIM_DELETE)
        return bar.RemoveIcons(data->hWnd, data->uID);
    if (action == NIM_ADD && !bar.AddIcon(data->hWnd, data->uID))
        return FALSE;

    auto* const icon = bar.IconToChange(data->hWnd, data->uID);
    if (!icon)
        return FALSE;
    if (data->uFlags & NIF_MESSAGE)
        icon->message = data->uCallbackMessage;
    if (data->uFlags & NIF_ICON)
        icon->icon = data->hIcon;
    return TRUE;
}
