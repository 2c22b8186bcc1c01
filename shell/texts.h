// The texts that the shell's windows show, from the string table and from the engine.
#pragma once

#include "utility/str.h"

CStr LoadText(UINT id);
CStr Widen(const CStrA& text);

// A message box with both its texts from the string table.
int ShowMessage(HWND owner, UINT textId, UINT captionId, UINT type);
