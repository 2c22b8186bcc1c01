#include "shell/texts.h"

#include "appstate/app_state.h"
#include "platform/dialogs.h"

CStr LoadText(UINT id)
{
    CStr text;
    text.LoadString(g_hInst, id);
    return text;
}

CStr Widen(const CStrA& text)
{
    CStr wide;
    text.ToWide(wide);
    return wide;
}

CStr MinutesAndSeconds(DWORD seconds)
{
    CStr text;
    FormatString(text, u"%u:%02u", seconds / 60, seconds % 60);
    return text;
}

int ShowMessage(HWND owner, UINT textId, UINT captionId, UINT type)
{
    return MessageBoxW(owner, LoadText(textId).GetString(), LoadText(captionId).GetString(), type);
}
