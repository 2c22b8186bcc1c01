/*
 * Allocates strings that carry their byte count just before the text, so the pointer handed out
 * lies inside the block. Allocating, freeing and measuring all depend on that same offset.
 */
#include "platform/bstr.h"

#include "platform/runtime.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// The size of the text in bytes lies before it.
using ByteCount = DWORD;
constexpr std::size_t kPrefixUnits = sizeof(ByteCount) / sizeof(WCHAR);

} // namespace

BSTR SysAllocString(const WCHAR* text)
{
    return text ? SysAllocStringLen(text, wcslen(text)) : nullptr;
}

BSTR SysAllocStringLen(const WCHAR* text, UINT length)
{
    if (!std::in_range<ByteCount>(length * sizeof(WCHAR)))
        return nullptr;
    // "abc" takes 2 + 3 + 1 units, and its prefix holds 6. The zeroed block supplies the
    // terminator, and blank text when `text` is null.
    auto* block = static_cast<WCHAR*>(std::calloc(kPrefixUnits + length + 1, sizeof(WCHAR)));
    if (!block)
        return nullptr;

    const ByteCount size = length * sizeof(WCHAR);
    std::memcpy(block, &size, sizeof size);
    if (text)
        std::copy_n(text, length, block + kPrefixUnits);
    return block + kPrefixUnits;
}

BOOL SysReAllocString(BSTR* string, const WCHAR* text)
{
    return SysReAllocStringLen(string, text, text ? wcslen(text) : 0);
}

BOOL SysReAllocStringLen(BSTR* string, const WCHAR* text, UINT length)
{
    // The copy is made before the old string is freed, so `text` may point into it, and on failure
    // the old string stays.
    const BSTR replacement = string ? SysAllocStringLen(text, length) : nullptr;
    if (replacement)
        SysFreeString(std::exchange(*string, replacement));
    return replacement != nullptr;
}

void SysFreeString(BSTR string)
{
    if (string)
        std::free(string - kPrefixUnits);
}

UINT SysStringLen(const WCHAR* string)
{
    ByteCount size = 0;
    if (string)
        std::memcpy(&size, string - kPrefixUnits, sizeof size);
    return size / sizeof(WCHAR);
}
