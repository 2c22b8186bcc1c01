#include "utility/text.h"

#include "platform/runtime.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace {

constexpr std::u16string_view kForbiddenInFileName = u"\t\n\r\"*/:<>?\\|";
constexpr int kMaxReportedNameLength = 225;

template <class Char>
using View = std::basic_string_view<Char>;

template <class Char>
View<Char> ViewOf(const Char* text)
{
    return text ? text : View<Char>();
}

template <class Char>
Char* Allocate(std::size_t length)
{
    return static_cast<Char*>(std::calloc(length + 1, sizeof(Char)));
}

template <class Char>
Char* NewText(View<Char> text)
{
    Char* copy = Allocate<Char>(text.size());
    if (copy)
        text.copy(copy, text.size());
    return copy;
}

bool SameLetter(WCHAR left, WCHAR right)
{
    return towupper(left) == towupper(right);
}

bool SameLetter(char left, char right)
{
    return std::toupper(LOBYTE(left)) == std::toupper(LOBYTE(right));
}

template <class Char>
int IndexOf(View<Char> text, View<Char> pattern, int start, bool caseSensitive)
{
    if (start < 0 || start > std::ssize(text))
        return -1;
    if (pattern.empty())
        return caseSensitive ? start : -1;
    const auto match = std::ranges::search(text.substr(start), pattern, [&](Char left, Char right) {
        return caseSensitive ? left == right : SameLetter(left, right);
    });
    return match.empty() ? -1 : static_cast<int>(match.begin() - text.begin());
}

// A negative count becomes one that no text reaches.
std::u16string_view Middle(const WCHAR* text, int start, int count)
{
    const auto whole = ViewOf(text);
    return start >= 0 && start < std::ssize(whole) ? whole.substr(start, count) : u"";
}

// Hands over, in order, the pieces that the text consists of after the replacement.
template <class Receiver>
void ForEachReplacedPiece(std::u16string_view text, std::u16string_view pattern,
                          std::u16string_view replacement, int start, bool caseSensitive,
                          Receiver receive)
{
    int match = pattern.empty() ? -1 : IndexOf(text, pattern, start, caseSensitive);
    while (match >= 0) {
        receive(text.substr(0, match));
        receive(replacement);
        text.remove_prefix(match + pattern.size());
        match = IndexOf(text, pattern, 0, caseSensitive);
    }
    receive(text);
}

std::u16string_view TrimmedLeft(std::u16string_view text)
{
    while (!text.empty() && iswspace(text.front()))
        text.remove_prefix(1);
    return text;
}

std::u16string_view TrimmedRight(std::u16string_view text)
{
    while (!text.empty() && iswspace(text.back()))
        text.remove_suffix(1);
    return text;
}

template <class Char>
const Char* FindNth(const Char* text, int number, Char character)
{
    for (const Char& candidate : ViewOf(text)) {
        if (candidate == character && number > 0 && --number == 0)
            return &candidate;
    }
    return nullptr;
}

template <class Char>
Char* NewField(const Char* text, int number, Char separator)
{
    View<Char> rest = ViewOf(text);
    if (number != 1 && rest.find(separator) == rest.npos)
        return nullptr;
    if (number > 1) {
        const Char* before = FindNth(text, number - 1, separator);
        if (!before)
            return nullptr;
        rest = before + 1;
    }
    return NewText(rest.substr(0, rest.find(separator)));
}

bool IsForbiddenInFileName(WCHAR character)
{
    return kForbiddenInFileName.find(character) != kForbiddenInFileName.npos;
}

} // namespace

const WCHAR* WcsFindNoCase(const WCHAR* text, const WCHAR* pattern)
{
    const int index = WcsFind(text, pattern, 0, false);
    return index < 0 ? nullptr : text + index;
}

int StrFindNoCase(const char* text, const char* pattern)
{
    return IndexOf(ViewOf(text), ViewOf(pattern), 0, false);
}

int WcsFind(const WCHAR* text, const WCHAR* pattern, int start, bool caseSensitive)
{
    return IndexOf(ViewOf(text), ViewOf(pattern), start, caseSensitive);
}

int WcsFindChar(const WCHAR* text, WCHAR character, int start)
{
    if (!text || start < 0 || std::cmp_greater(start, wcslen(text)))
        return -1;
    const WCHAR* found = wcschr(text + start, character);
    return found ? static_cast<int>(found - text) : -1;
}

WCHAR* WcsMid(const WCHAR* text, int start, int count)
{
    return NewText(Middle(text, start, count));
}

void WcsMidCopy(const WCHAR* text, WCHAR* destination, int start, int count)
{
    const auto middle = Middle(text, start, count);
    WcsCopyN(destination, middle.data(), static_cast<int>(middle.size()));
}

WCHAR* WcsLeft(const WCHAR* text, int count)
{
    return WcsMid(text, 0, count);
}

WCHAR* WcsRight(const WCHAR* text, int count)
{
    const auto whole = ViewOf(text);
    return NewText(whole.substr(whole.size() - std::min<std::size_t>(count, whole.size())));
}

int WcsReplaceChar(WCHAR* text, WCHAR from, WCHAR to)
{
    const auto length = static_cast<int>(ViewOf(text).size());
    std::replace(text, text + length, from, to);
    return length;
}

WCHAR* WcsReplace(const WCHAR* text, const WCHAR* pattern, const WCHAR* replacement, int start,
                  bool caseSensitive)
{
    const auto forEachPiece = [&](auto receive) {
        ForEachReplacedPiece(ViewOf(text), ViewOf(pattern), ViewOf(replacement), start,
                             caseSensitive, receive);
    };
    std::size_t length = 0;
    forEachPiece([&](std::u16string_view piece) { length += piece.size(); });

    WCHAR* result = Allocate<WCHAR>(length);
    if (WCHAR* end = result)
        forEachPiece([&](std::u16string_view piece) { end += piece.copy(end, piece.size()); });
    return result;
}

WCHAR* WcsTrimLeft(const WCHAR* text)
{
    return text ? NewText(TrimmedLeft(text)) : nullptr;
}

WCHAR* WcsTrimRight(const WCHAR* text)
{
    return text ? NewText(TrimmedRight(text)) : nullptr;
}

WCHAR* WcsTrim(const WCHAR* text)
{
    return text ? NewText(TrimmedRight(TrimmedLeft(text))) : nullptr;
}

void WcsTrimRightInPlace(WCHAR* text)
{
    const auto whole = ViewOf(text);
    std::fill(text + TrimmedRight(whole).size(), text + whole.size(), 0);
}

const WCHAR* WcsFindNthChar(const WCHAR* text, int number, WCHAR character)
{
    return FindNth(text, number, character);
}

const char* StrFindNthChar(const char* text, int number, char character)
{
    return FindNth(text, number, character);
}

int WcsCountFields(const WCHAR* text, WCHAR separator)
{
    return static_cast<int>(std::ranges::count(ViewOf(text), separator)) + 1;
}

WCHAR* WcsGetField(const WCHAR* text, int number, WCHAR separator)
{
    return NewField(text, number, separator);
}

char* StrGetField(const char* text, int number, char separator)
{
    return NewField(text, number, separator);
}

WCHAR* WcsLastPathComponent(const WCHAR* path)
{
    return WcsGetField(path, WcsCountFields(path, kPathSeparator), kPathSeparator);
}

WCHAR* WcsParentPath(const WCHAR* path)
{
    const auto whole = ViewOf(path);
    const std::size_t last = whole.rfind(kPathSeparator);
    if (last != whole.npos)
        return NewText(whole.substr(0, last + 1));
    return NewText<WCHAR>(path ? u"\\" : u"");
}

WCHAR* WcsCopyN(WCHAR* destination, const WCHAR* source, int count)
{
    int position = 0;
    WcsAppendAt(destination, position, source, count);
    return destination;
}

void WcsAppendAt(WCHAR* destination, int& position, const WCHAR* source, int count)
{
    for (int copied = 0; copied != count && source[copied]; ++copied)
        destination[position++] = source[copied];
    destination[position] = 0;
}

void WcsAppendAtIfAny(WCHAR* destination, int& position, const WCHAR* source, int count)
{
    if (*destination || *source)
        WcsAppendAt(destination, position, source, count);
}

WCHAR* NextToken(TokenCursor& cursor)
{
    if (WCHAR* text = std::exchange(cursor.text, nullptr))
        cursor.next = *text ? text : nullptr;

    WCHAR* token = std::exchange(cursor.next, nullptr);
    if (!token)
        return nullptr;
    if (const std::size_t end = ViewOf(token).find(*cursor.separator); end != View<WCHAR>::npos) {
        token[end] = 0;
        cursor.next = token + end + 1;
    }
    return token;
}

int SanitizeFileName(WCHAR* name, bool checkOnly)
{
    const auto whole = ViewOf(name);
    if (checkOnly)
        return std::ranges::any_of(whole, IsForbiddenInFileName);
    std::replace_if(name, name + whole.size(), IsForbiddenInFileName, u'_');
    return static_cast<int>(std::min<std::size_t>(whole.size(), kMaxReportedNameLength));
}
