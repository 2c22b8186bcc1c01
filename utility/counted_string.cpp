/*
 * Keeps a 32-bit length in front of the characters and hands out pointers to the characters
 * themselves. Resized makes and grows the blocks, while the other functions step back by the
 * prefix to read the length or free the block. CCountedString owns one such buffer and replaces it
 * through Adopt.
 */
#include "utility/counted_string.h"

#include "platform/runtime.h"
#include "platform/unicode.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>

const CCountedString g_strEmptyCounted;

namespace {

using Count = std::int32_t;
// Two units for 16-bit characters, so "abc" takes 2 + 3 + 1 = 6 units.
constexpr std::size_t kPrefixUnits = sizeof(Count) / sizeof(WCHAR);

// Stores the count and the terminator. Null, with the old buffer intact, when it fails.
WCHAR* Resized(WCHAR* buffer, Count count)
{
    // realloc needs the start of the block, which lies before the text.
    void* block = std::realloc(buffer ? buffer - kPrefixUnits : nullptr,
                               (kPrefixUnits + count + 1) * sizeof(WCHAR));
    if (!block)
        return nullptr;
    std::memcpy(block, &count, sizeof count);
    WCHAR* text = static_cast<WCHAR*>(block) + kPrefixUnits;
    text[count] = 0;
    return text;
}

int LengthOf(const WCHAR* text)
{
    return text ? static_cast<int>(wcslen(text)) : 0;
}

} // namespace

WCHAR* AllocCountedStrLen(const WCHAR* text, int count)
{
    WCHAR* buffer = count >= 0 ? Resized(nullptr, count) : nullptr;
    if (buffer && text)
        std::copy_n(text, count, buffer);
    return buffer;
}

WCHAR* AllocCountedStr(const WCHAR* text)
{
    return AllocCountedStrLen(text, LengthOf(text));
}

bool SetCountedStrLen(WCHAR** holder, const WCHAR* text, int count)
{
    // The copy is complete before the old buffer goes, which is what lets the text lie inside it.
    WCHAR* buffer = holder ? AllocCountedStrLen(text, count) : nullptr;
    if (buffer)
        FreeCountedStr(std::exchange(*holder, buffer));
    return buffer != nullptr;
}

bool SetCountedStr(WCHAR** holder, const WCHAR* text)
{
    return SetCountedStrLen(holder, text, LengthOf(text));
}

bool AppendCountedStrLen(WCHAR** holder, const WCHAR* text, int count)
{
    // Subtracting from INT_MAX tests the sum without overflowing it. An empty text also gives
    // false and changes nothing.
    if (!holder || !*holder || count <= 0 || count > INT_MAX - CountedStrLen(*holder))
        return false;

    const int oldCount = CountedStrLen(*holder);
    // realloc may move the buffer, so a text inside it is remembered by its offset: appending the
    // last two characters of "abcd" uses offset 2 and gives "abcdcd". std::less and std::greater
    // order even unrelated pointers, which the plain operators do not promise.
    const bool ownText = !std::less{}(text, *holder) && !std::greater{}(text, *holder + oldCount);
    const std::ptrdiff_t ownOffset = ownText ? text - *holder : 0;
    WCHAR* buffer = Resized(*holder, oldCount + count);
    if (!buffer)
        return false;

    // Without a text the new characters stay unset, though counted and terminated.
    if (text)
        std::memmove(buffer + oldCount, ownText ? buffer + ownOffset : text, count * sizeof(WCHAR));
    *holder = buffer;
    return true;
}

bool AppendCountedStr(WCHAR** holder, const WCHAR* text)
{
    return AppendCountedStrLen(holder, text, LengthOf(text));
}

int CountedStrLen(const WCHAR* buffer)
{
    Count count = 0;
    if (buffer)
        std::memcpy(&count, buffer - kPrefixUnits, sizeof count);
    return count;
}

void FreeCountedStr(WCHAR* buffer)
{
    if (buffer)
        std::free(buffer - kPrefixUnits);
}

CCountedString& CCountedString::operator=(const CCountedString& other)
{
    // Copying before Adopt frees the old buffer keeps self-assignment working.
    Adopt(other.Copy());
    return *this;
}

CCountedString& CCountedString::operator=(const WCHAR* text)
{
    Adopt(AllocCountedStr(text));
    return *this;
}

CCountedString& CCountedString::Append(const CCountedString& other)
{
    // The result is dropped, so a failed append leaves the string unchanged without a sign.
    AppendCountedStrLen(&m_buffer, other.m_buffer, other.GetLength());
    return *this;
}

CCountedString& CCountedString::Append(const WCHAR* text)
{
    AppendCountedStr(&m_buffer, text);
    return *this;
}

WCHAR* CCountedString::Empty()
{
    Adopt(AllocCountedStr(nullptr));
    return m_buffer;
}

// Takes ownership of the buffer. Null from a failed allocation is stored too, and then reads as
// length 0.
void CCountedString::Adopt(WCHAR* buffer)
{
    FreeCountedStr(std::exchange(m_buffer, buffer));
}

int CCountedString::Compare(const CCountedString& other) const
{
    return Compare(other.m_buffer, other.GetLength());
}

int CCountedString::Compare(const WCHAR* text, int length) const
{
    // CompareStringW gives 1, 2 or 3, and 0 on failure. Less CSTR_EQUAL, which is 2, that becomes
    // -1, 0, 1 and -2.
    return CompareStringW(LOCALE_USER_DEFAULT, SORT_STRINGSORT, m_buffer, GetLength(), text,
                          length) -
           CSTR_EQUAL;
}
