// The clipboard, which is the host's and holds text.
#pragma once

#include "platform/types.h"

constexpr UINT CF_UNICODETEXT = 13;

BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();

// The data is a terminated text in a block from LocalAlloc, which is the clipboard's on success.
HANDLE SetClipboardData(UINT format, HANDLE data);
