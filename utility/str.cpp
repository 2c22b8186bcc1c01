#include "utility/str.h"

#include "platform/kernel.h"
#include "platform/resources.h"
#include "platform/runtime.h"
#include "utility/errors.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>
#include <utility>

const WCHAR g_szStrEmpty[1] = {};

namespace {

constexpr int kSpareCharacters = 4;
constexpr int kFirstFormatSize = 1024;
constexpr BYTE kLowSevenBits = 0x7F;

template <class Char>
int SafeLength(const Char* text)
{
    if (!text)
        return -1;
    const std::size_t length = std::char_traits<Char>::length(text);
    return std::in_range<int>(length + 1) ? static_cast<int>(length) : -1;
}

// A length beyond what a string can hold is one more allocation that fails.
int CheckedSum(int first, int second)
{
    if (!std::in_range<int>(std::int64_t{first} + second))
        RaiseError(E_OUTOFMEMORY);
    return first + second;
}

// The terminator belongs to the result, and an offset outside the text gives nothing else.
std::string_view TailOf(const char* text, int length, int offset)
{
    const int start = offset < 0 ? length : std::min(offset, length);
    return {text + start, text + length + 1};
}

} // namespace

int SafeWcsLen(const WCHAR* text)
{
    return SafeLength(text);
}

int SafeStrLen(const char* text)
{
    return SafeLength(text);
}

CStr& CStr::operator=(const WCHAR* text)
{
    Assign(text);
    return *this;
}

CStr CStr::operator+(const WCHAR* text) const
{
    CStr sum = *this;
    if (const int added = SafeWcsLen(text); added > 0) {
        sum.Resize(CheckedSum(GetLength(), added), true);
        std::copy_n(text, added, sum.m_pData->text + GetLength());
    }
    return sum;
}

void CStr::Assign(const WCHAR* text)
{
    if (const int length = SafeWcsLen(text); length > 0)
        SetText(text, length);
    else
        Empty();
}

void CStr::Resize(int length, bool reallocate)
{
    MakeUnique();
    if (length < 0 || length == GetLength())
        return;

    StrData<WCHAR>& data = WritableData();
    if (reallocate || length > data.length)
        data.Reallocate(length);
    else
        data.capacity = length;
    data.SetLength(length);
}

void CStr::SetAt(int index, WCHAR character)
{
    if (index >= 0 && index < GetLength())
        WritableData().text[index] = character;
}

WORD CStr::LoadString(HINSTANCE module, UINT id)
{
    const auto* text = FromParam<const WCHAR*>(LoadStringW(module, id, nullptr, 0));
    if (!text) {
        Empty();
        return 0;
    }
    const WORD length = text[-1];
    SetText(text, length);
    return length;
}

CStrA::CStrA(const char* text)
{
    if (const int length = SafeStrLen(text); length > 0)
        SetText(text, length);
}

int CStrA::AssignMid(const CStrA& source, int start, int count)
{
    if (count <= 0 || start < 0 || source.IsEmpty()) {
        Empty();
        return 0;
    }
    start = std::min(start, source.GetLength() - 1);
    SetText(source.GetString() + start, std::min(count, source.GetLength() - start));
    return GetLength();
}

CStrA& CStrA::Append(const char* bytes, int count)
{
    if (count <= 0)
        return *this;

    // A second handle keeps the string's own bytes in place while it grows.
    const bool ownBytes =
        !std::less{}(bytes, GetString()) && std::less{}(bytes, GetString() + GetLength());
    const CStrA source = ownBytes ? *this : CStrA();

    StrData<char>& data = WritableData();
    const int length = CheckedSum(data.length, count);
    if (length > data.capacity)
        data.Reallocate(CheckedSum(length, kSpareCharacters));
    std::copy_n(bytes, count, data.text + data.length);
    data.SetLength(length);
    return *this;
}

int CStrA::Find(const char* pattern, int start, bool forward, bool ignoreCase) const
{
    const int patternLength = SafeStrLen(pattern);
    if (patternLength <= 0 || start < 0)
        return -1;

    const int last = GetLength() - patternLength;
    const int step = forward ? 1 : -1;
    for (int at = forward ? start : std::min(start, last); at >= 0 && at <= last; at += step) {
        if (MatchAt(pattern, at, 0, patternLength, ignoreCase))
            return at;
    }
    return -1;
}

bool CStrA::MatchAt(const char* other, int offset, int otherOffset, int count,
                    bool ignoreCase) const
{
    return (ignoreCase ? CompareNoCaseAt(other, offset, otherOffset, count, true)
                       : CompareAt(other, offset, otherOffset, count)) == 0;
}

int CStrA::CompareNoCaseAt(const char* other, int offset, int otherOffset, int count,
                           bool ignoreCase) const
{
    if (!m_pData)
        return other ? -1 : 0;
    if (!other)
        return 1;

    const char* own = TailOf(GetString(), GetLength(), offset).data();
    const char* theirs = TailOf(other, std::max(SafeStrLen(other), 0), otherOffset).data();
    return ignoreCase ? _strnicmp(own, theirs, count) : std::strncmp(own, theirs, count);
}

int CStrA::CompareAt(const char* other, int offset, int otherOffset, int count) const
{
    const auto own = TailOf(GetString(), GetLength(), offset);
    const auto theirs = TailOf(other ? other : "", std::max(SafeStrLen(other), 0), otherOffset);
    const bool ownHasText = own.size() > 1;
    const bool theirsHasText = theirs.size() > 1;
    if (!ownHasText || !theirsHasText)
        return ownHasText - theirsHasText;
    return own.substr(0, count).compare(theirs.substr(0, count));
}

void CStrA::ToWide(CStr& destination) const
{
    destination.Resize(GetLength(), true);
    for (int index = 0; index < GetLength(); ++index)
        destination.SetAt(index, GetString()[index] & kLowSevenBits);
}

// The text is built beside the destination, whose own text may be among the arguments.
int FormatString(CStr& destination, const WCHAR* format, ...)
{
    CStr text;
    int length = -1;
    for (int size = kFirstFormatSize; length < 0; size = CheckedSum(size, size)) {
        text.Resize(size - 1, true);
        std::va_list arguments;
        va_start(arguments, format);
        length = _vsnwprintf(text.m_pData->text, text.GetLength(), format, arguments);
        va_end(arguments);
    }
    text.Resize(length, true);
    destination = text;
    return length;
}
