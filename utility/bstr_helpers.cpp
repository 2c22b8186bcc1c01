/*
 * Wraps the system's BSTR calls so that an empty text gives an allocated string of length 0, and
 * null is left to mean failure.
 */
#include "utility/bstr_helpers.h"

namespace {

bool IsEmpty(const WCHAR* text)
{
    return !text || !*text;
}

} // namespace

BSTR AllocBstr(const WCHAR* text)
{
    return IsEmpty(text) ? SysAllocStringLen(nullptr, 0) : SysAllocString(text);
}

BOOL ReAllocBstr(BSTR* holder, const WCHAR* text)
{
    if (!holder || !text)
        return FALSE;
    if (!*holder) {
        *holder = AllocBstr(text);
        return *holder != nullptr;
    }
    return IsEmpty(text) ? SysReAllocStringLen(holder, nullptr, 0) : SysReAllocString(holder, text);
}

void FreeBstr(BSTR string)
{
    if (!IsEmpty(string))
        SysFreeString(string);
}

UINT BstrLen(const WCHAR* string)
{
    // Goes by the first character, so a leading zero hides whatever length is stored.
    return IsEmpty(string) ? 0 : SysStringLen(string);
}
