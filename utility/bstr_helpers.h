// The platform's automation strings, with null and a leading zero character both taken as empty.
#pragma once

#include "platform/bstr.h"

BSTR AllocBstr(const WCHAR* text);
// Refuses a null text.
BOOL ReAllocBstr(BSTR* holder, const WCHAR* text);
// Leaves an empty string alone; only SysFreeString frees that.
void FreeBstr(BSTR string);
UINT BstrLen(const WCHAR* string);
