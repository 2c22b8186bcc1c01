/*
 * Guards the host's clipboard text with an open flag: emptying and setting work only between
 * OpenClipboard and CloseClipboard.
 */
#include "platform/windows/clipboard.h"

#include "platform/clipboard.h"
#include "platform/kernel.h"
#include "platform/kernel/environment.h"
#include "platform/windowing.h"

#include <utility>

using namespace platform;

BOOL OpenClipboard(HWND owner)
{
    // The owner is tested first, so a bad one does not leave the clipboard marked as open.
    return (!owner || IsWindow(owner)) && !std::exchange(Clipboard::Current().isOpen, true);
}

BOOL CloseClipboard()
{
    return std::exchange(Clipboard::Current().isOpen, false);
}

BOOL EmptyClipboard()
{
    if (!Clipboard::Current().isOpen)
        return FALSE;
    CurrentHost().SetClipboardText({});
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data)
{
    if (!Clipboard::Current().isOpen || format != CF_UNICODETEXT || !data)
        return nullptr;
    // On success the block belongs to the clipboard, which frees the one before it; after a null
    // result the caller still owns it.
    Clipboard::Current().block.reset(data);
    CurrentHost().SetClipboardText(static_cast<const WCHAR*>(data));
    return data;
}
