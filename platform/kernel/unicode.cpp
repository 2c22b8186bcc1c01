/*
 * Orders UTF-16 texts and converts text between UTF-16 and the ANSI code page. For an ordering,
 * both texts are spelled out into keys of plain letters, accents and capitals, and the keys are
 * compared. The conversions check their arguments, turn the text into a view and leave the
 * caller's buffer to CopyResult.
 */
#include "platform/unicode.h"

#include "platform/kernel/last_error.h"
#include "platform/kernel/text.h"

#include <algorithm>
#include <vector>

using namespace platform;

namespace {

struct LetterVariants {
    std::u16string_view plain;
    std::u16string_view variants; // in their order
};

constexpr LetterVariants kLetterVariants[] = {
    {u"A", u"ÁÀÂÄÃÅ"}, {u"AE", u"Æ"}, {u"C", u"Ç"},      {u"D", u"Ð"},  {u"E", u"ÉÈÊË"},
    {u"I", u"ÍÌÎÏ"},   {u"N", u"Ñ"},  {u"O", u"ÓÒÔÖÕØ"}, {u"OE", u"Œ"}, {u"S", u"Š"},
    {u"SS", u"ß"},     {u"TH", u"Þ"}, {u"U", u"ÚÙÛÜ"},   {u"Y", u"ÝŸ"}, {u"Z", u"Ž"},
};

constexpr WCHAR kFirstLetterBeyondLatin1 = 0x0100;
constexpr WCHAR kFirstGeneralSymbol = 0x2000;
constexpr WCHAR kLastGeneralSymbol = 0x2BFF;

// Declared in sorting order, which outranks the character codes: '_' (0x5F) is a symbol and sorts
// before 'A' (0x41).
enum class Script { Symbol, Digit, Letter };

// Expects an upper-case character, as Extend passes; a small 'a' would come out as a symbol.
Script ScriptOf(WCHAR plain)
{
    if (plain >= u'0' && plain <= u'9')
        return Script::Digit;
    const bool isForeignLetter = plain >= kFirstLetterBeyondLatin1 &&
                                 (plain < kFirstGeneralSymbol || plain > kLastGeneralSymbol);
    return isForeignLetter || (plain >= u'A' && plain <= u'Z') ? Script::Letter : Script::Symbol;
}

// Each member counts only where those before it are equal over the whole text.
struct SortKey {
    std::vector<std::pair<Script, WCHAR>> letters;
    std::vector<std::size_t> accents;
    std::vector<bool> capitals;

    auto operator<=>(const SortKey&) const = default;
};

void Extend(SortKey& key, WCHAR character)
{
    const WCHAR upper = ToUpper(character);
    const auto letter = std::ranges::find_if(kLetterVariants, [&](const LetterVariants& entry) {
        return entry.variants.find(upper) != entry.variants.npos;
    });
    const bool isVariant = letter != std::end(kLetterVariants);

    // Æ stands in the row of AE and so adds A and E, both with accent 1. The three lists grow
    // together, so equal letters imply equally long lists.
    for (const WCHAR plain : isVariant ? letter->plain : std::u16string_view(&upper, 1)) {
        key.letters.emplace_back(ScriptOf(plain), plain);
        key.accents.push_back(isVariant ? letter->variants.find(upper) + 1 : 0);
        // False sorts before true, so "a" comes before "A" where nothing else differs.
        key.capitals.push_back(character == upper);
    }
}

SortKey SortKeyOf(const WCHAR* text, int length)
{
    SortKey key;
    for (const WCHAR character : length < 0 ? text : std::u16string_view(text, length))
        Extend(key, character);
    return key;
}

template <class Char>
std::basic_string_view<Char> TextToConvert(const Char* text, int length)
{
    // A negative length takes in the terminator, so the result is terminated too: "ab" with -1
    // gives three units.
    return {text, length < 0 ? std::char_traits<Char>::length(text) + 1 : length};
}

} // namespace

int CompareStringW(LCID, DWORD flags, const WCHAR* first, int firstLength, const WCHAR* second,
                   int secondLength)
{
    if (flags != SORT_STRINGSORT || !first || !second)
        return Fail(ERROR_INVALID_PARAMETER);
    // Accents are weighed after all the letters: "coté" (0, 0, 0, 1) comes before "côte" (0, 3, 0,
    // 0).
    const auto order = SortKeyOf(first, firstLength) <=> SortKeyOf(second, secondLength);
    if (order == 0)
        return CSTR_EQUAL;
    return order < 0 ? CSTR_LESS_THAN : CSTR_GREATER_THAN;
}

int MultiByteToWideChar(UINT codePage, DWORD flags, const char* text, int length, WCHAR* buffer,
                        int size)
{
    if (codePage != CP_ACP || flags & ~MB_PRECOMPOSED || !text || length == 0)
        return Fail(ERROR_INVALID_PARAMETER);
    return CopyResult<WCHAR>(FromCodePage(TextToConvert(text, length)), buffer, size);
}

int WideCharToMultiByte(UINT codePage, DWORD flags, const WCHAR* text, int length, char* buffer,
                        int size, const char* defaultCharacter, BOOL* usedDefault)
{
    if (codePage != CP_ACP || flags != 0 || !text || length == 0)
        return Fail(ERROR_INVALID_PARAMETER);

    std::string bytes;
    bool lacking = false;
    for (const WCHAR unit : TextToConvert(text, length)) {
        const std::optional<char> byte = ToCodePage(unit);
        lacking |= !byte;
        bytes += byte.value_or(defaultCharacter ? *defaultCharacter : '?');
    }
    // Set before the copying, so the caller learns of it even if the buffer proves too small.
    if (usedDefault)
        *usedDefault = lacking;
    return CopyResult<char>(bytes, buffer, size);
}
