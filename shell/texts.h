// The texts that the shell's windows show: from the string table, the engine, and the clock.
#pragma once

#include "utility/str.h"

CStr LoadText(UINT id);
CStr Widen(const CStrA& text);

// Such as 2:05 or 125:07.
CStr MinutesAndSeconds(DWORD seconds);

// A message box with both its texts from the string table.
int ShowMessage(HWND owner, UINT textId, UINT captionId, UINT type);
