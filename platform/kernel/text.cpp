/*
 * Converts text between UTF-16, UTF-8 and the code page, and folds case. Transcode serves both
 * Unicode directions: a TakeCodePoint overload removes one code point from the front of the source
 * and an AppendCodePoint overload encodes it, each picked by the type of its text. Every take
 * removes at least one unit, even from ill-formed input, so the loop ends. The code page and case
 * functions go unit by unit and do not join surrogate pairs.
 */
#include "platform/kernel/text.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <array>

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr int kSurrogateBits = 10;

// A UTF-8 sequence, indexed by the number of bytes that follow its first.
struct Utf8Form {
    BYTE leadMask;
    BYTE leadMark;
    char32_t firstCodePoint;
};
// A lead byte belongs to the row whose mark is left after masking: 0xE2 & 0xF0 is 0xE0, the row
// with two bytes to follow. The first code point of a row exposes overlong forms when decoding and
// picks the row when encoding.
constexpr std::array<Utf8Form, 4> kUtf8Forms = {
    {{0x80, 0x00, 0}, {0xE0, 0xC0, 0x80}, {0xF0, 0xE0, 0x800}, {0xF8, 0xF0, kFirstSupplementary}}};
constexpr BYTE kTrailMask = 0xC0;
constexpr BYTE kTrailMark = 0x80;
constexpr int kTrailBits = 6;

// The code page is Latin-1 but for these bytes.
constexpr BYTE kFirstRemappedByte = 0x80;
// Five bytes, such as 0x81, stand for the control of the same value, which keeps each index equal
// to the byte minus 0x80.
constexpr std::u16string_view kRemappedBytes = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(kRemappedBytes.size() == 32);

bool IsSurrogate(char32_t value)
{
    return value >= kFirstHighSurrogate && value <= kLastSurrogate;
}

template <class Char>
Char TakeFront(std::basic_string_view<Char>& text)
{
    const Char front = text.front();
    text.remove_prefix(1);
    return front;
}

char32_t TakeCodePoint(std::u16string_view& text)
{
    const char32_t first = TakeFront(text);
    if (!IsSurrogate(first))
        return first;
    // A lone half takes only itself. The unit after it stays in the text, so 0xD800 followed by A
    // gives U+FFFD and then A.
    if (IsLowSurrogate(first) || text.empty() || !IsLowSurrogate(text.front()))
        return kReplacement;
    // 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200, which is U+1F600.
    return kFirstSupplementary + ((first - kFirstHighSurrogate) << kSurrogateBits) +
           (TakeFront(text) - kFirstLowSurrogate);
}

char32_t TakeCodePoint(std::string_view& text)
{
    const BYTE lead = TakeFront(text);
    const auto form = std::ranges::find_if(
        kUtf8Forms, [&](const Utf8Form& f) { return (lead & f.leadMask) == f.leadMark; });
    // A trailing byte without a lead, or one from 0xF8 up, fits no row and is replaced alone.
    if (form == kUtf8Forms.end())
        return kReplacement;

    char32_t value = lead & ~form->leadMask;
    for (auto trailing = form - kUtf8Forms.begin(); trailing > 0; --trailing) {
        // The byte that breaks the sequence is not taken, so that it can begin the next character:
        // 0xC3 0x41 gives U+FFFD and then A.
        if (text.empty() || (text.front() & kTrailMask) != kTrailMark)
            return kReplacement;
        value = value << kTrailBits | LOBYTE(TakeFront(text) & ~kTrailMask);
    }
    // Refuses overlong forms such as 0xC0 0x80, whose value 0 is below the row's 0x80, as well as
    // encoded surrogates and values past U+10FFFF.
    const bool valid =
        value >= form->firstCodePoint && value <= kLastCodePoint && !IsSurrogate(value);
    return valid ? value : kReplacement;
}

void AppendCodePoint(std::string& text, char32_t value)
{
    int trailing = kUtf8Forms.size() - 1;
    // Ends at row 0 at the latest, as that row starts at 0. U+20AC stops at row 2 and becomes 0xE2
    // 0x82 0xAC.
    while (value < kUtf8Forms[trailing].firstCodePoint)
        --trailing;
    text += static_cast<char>(kUtf8Forms[trailing].leadMark | value >> trailing * kTrailBits);
    while (trailing-- > 0)
        text += static_cast<char>(kTrailMark | (value >> trailing * kTrailBits & ~kTrailMask));
}

void AppendCodePoint(std::u16string& text, char32_t value)
{
    if (value < kFirstSupplementary) {
        text += static_cast<WCHAR>(value);
        return;
    }
    // U+1F600 leaves 0xF600, whose upper bits give 0xD83D and whose lower ten give 0xDE00.
    const char32_t offset = value - kFirstSupplementary;
    text += static_cast<WCHAR>(kFirstHighSurrogate + (offset >> kSurrogateBits));
    text += static_cast<WCHAR>(kFirstLowSurrogate + offset % (1 << kSurrogateBits));
}

template <class Target, class Source>
Target Transcode(Source text)
{
    Target result;
    while (!text.empty())
        AppendCodePoint(result, TakeCodePoint(text));
    return result;
}

} // namespace

bool IsHighSurrogate(char32_t value)
{
    return IsSurrogate(value) && !IsLowSurrogate(value);
}

bool IsLowSurrogate(char32_t value)
{
    return value >= kFirstLowSurrogate && value <= kLastSurrogate;
}

std::string ToUtf8(std::u16string_view text)
{
    return Transcode<std::string>(text);
}

std::u16string FromUtf8(std::string_view text)
{
    return Transcode<std::u16string>(text);
}

WCHAR FromCodePage(char byte)
{
    // Bytes outside 0x80 to 0x9F miss the table: 0x41 wraps round to 0xC1, and 0xA0 gives 0x20,
    // one past its end.
    const std::size_t index = LOBYTE(byte - kFirstRemappedByte);
    return index < kRemappedBytes.size() ? kRemappedBytes[index] : WCHAR{LOBYTE(byte)};
}

std::u16string FromCodePage(std::string_view text)
{
    std::u16string wide;
    for (const char byte : text)
        wide += FromCodePage(byte);
    return wide;
}

std::optional<char> ToCodePage(WCHAR unit)
{
    const std::size_t index = kRemappedBytes.find(unit);
    const auto byte =
        static_cast<char>(index == kRemappedBytes.npos ? unit : kFirstRemappedByte + index);
    // Converting back catches what the cast cut off: U+0141 becomes 0x41, which reads as A, so
    // there is no result. U+0080 is refused too, as its byte means the euro sign.
    return FromCodePage(byte) == unit ? std::optional(byte) : std::nullopt;
}

// Stored names are folded with this, so it must not follow the user's locale.
WCHAR ToUpper(WCHAR unit)
{
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return static_cast<WCHAR>(unicode ? towupper_l(unit, unicode) : towupper(unit));
}

std::u16string ToUpper(std::u16string_view text)
{
    std::u16string upper;
    for (const WCHAR unit : text)
        upper += ToUpper(unit);
    return upper;
}

bool EqualsIgnoringCase(std::u16string_view left, std::u16string_view right)
{
    return std::ranges::equal(left, right,
                              [](WCHAR a, WCHAR b) { return ToUpper(a) == ToUpper(b); });
}

} // namespace platform
