/*
 * Fetches texts by their string table ids and widens narrow ones, returning each as a CStr of its
 * own.
 */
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

int ShowMessage(HWND owner, UINT textId, UINT captionId, UINT type)
{
    // Both temporary strings live until the box is closed, so the pointers stay valid.
    return MessageBoxW(owner, LoadText(textId).GetString(), LoadText(captionId).GetString(), type);
}
