// The calls on the input panel. Text comes from the real keyboard, so the panel is only a state
// that takes room from the desktop.
#include "platform/shell.h"
#include "platform/shell/system_shell.h"

using platform::SystemShell;

BOOL SipShowIM(DWORD state)
{
    SystemShell::Current().ShowPanel(state != SIPF_OFF);
    return TRUE;
}

// The window may be gone: a dialog lowers the panel after its end.
BOOL SHSipPreference(HWND, SIPSTATE state)
{
    SystemShell::Current().ShowPanel(state == SIP_UP);
    return TRUE;
}

BOOL SHSipInfo(UINT action, UINT, void* info, UINT)
{
    auto* const result = static_cast<SIPINFO*>(info);
    if (action != SPI_GETSIPINFO || !result)
        return FALSE;
    result->rcVisibleDesktop = SystemShell::Current().VisibleDesktop();
    return TRUE;
}

BOOL SHHandleWMActivate(HWND window, WPARAM wParam, LPARAM, SHACTIVATEINFO* info, DWORD)
{
    if (!info || !IsWindow(window))
        return FALSE;
    SystemShell& shell = SystemShell::Current();
    if (LOWORD(wParam) == WA_INACTIVE)
        info->fSipUp = shell.PanelIsUp();
    else if (info->fSipUp)
        shell.ShowPanel(true);
    return TRUE;
}

BOOL SHHandleWMSettingChange(HWND window, WPARAM wParam, LPARAM, SHACTIVATEINFO*)
{
    return (wParam == SPI_SETSIPINFO || wParam == SETTINGCHANGE_RESET) &&
           SystemShell::Current().Fit(window);
}
