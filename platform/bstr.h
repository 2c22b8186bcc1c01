// Automation strings: terminated wide texts that also know their length.
#pragma once

#include "platform/types.h"

using BSTR = WCHAR*;

// Null for no text.
BSTR SysAllocString(const WCHAR* text);
// Without a text the characters are zeros.
BSTR SysAllocStringLen(const WCHAR* text, UINT length);

// The text may be part of the string that it replaces. A failure leaves that string in place.
BOOL SysReAllocString(BSTR* string, const WCHAR* text);
BOOL SysReAllocStringLen(BSTR* string, const WCHAR* text, UINT length);

void SysFreeString(BSTR string);
UINT SysStringLen(const WCHAR* string);
