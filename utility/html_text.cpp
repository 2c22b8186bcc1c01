/*
 * Turns HTML into plain text in one pass: tags are skipped, an entity that Decode knows becomes
 * one character, and everything else is copied as it is. Names are looked up in two tables and
 * numbers checked against the same set of characters. Throughout, 0 means "no entity", which makes
 * the caller keep the ampersand as ordinary text.
 */
#include "utility/html_text.h"

#include "utility/text.h"

#include <algorithm>
#include <string_view>

namespace {

struct Entity {
    std::u16string_view name;
    WCHAR value;
};

constexpr Entity kMarkupEntities[] = {
    {u"quot", u'"'}, {u"amp", u'&'}, {u"lt", u'<'}, {u"gt", u'>'}};

constexpr WCHAR kFirstLatin1Entity = 160;
constexpr WCHAR kLastLatin1Entity = 255;
// In the order of the character codes, as the index gives the value: "copy" is at index 9, and 160
// + 9 = 169.
constexpr std::u16string_view kLatin1Names[] = {
    u"nbsp",   u"iexcl",  u"cent",   u"pound",  u"curren", u"yen",    u"brvbar", u"sect",
    u"uml",    u"copy",   u"ordf",   u"laquo",  u"not",    u"shy",    u"reg",    u"macr",
    u"deg",    u"plusmn", u"sup2",   u"sup3",   u"acute",  u"micro",  u"para",   u"middot",
    u"cedil",  u"sup1",   u"ordm",   u"raquo",  u"frac14", u"frac12", u"frac34", u"iquest",
    u"Agrave", u"Aacute", u"Acirc",  u"Atilde", u"Auml",   u"Aring",  u"AElig",  u"Ccedil",
    u"Egrave", u"Eacute", u"Ecirc",  u"Euml",   u"Igrave", u"Iacute", u"Icirc",  u"Iuml",
    u"ETH",    u"Ntilde", u"Ograve", u"Oacute", u"Ocirc",  u"Otilde", u"Ouml",   u"times",
    u"Oslash", u"Ugrave", u"Uacute", u"Ucirc",  u"Uuml",   u"Yacute", u"THORN",  u"szlig",
    u"agrave", u"aacute", u"acirc",  u"atilde", u"auml",   u"aring",  u"aelig",  u"ccedil",
    u"egrave", u"eacute", u"ecirc",  u"euml",   u"igrave", u"iacute", u"icirc",  u"iuml",
    u"eth",    u"ntilde", u"ograve", u"oacute", u"ocirc",  u"otilde", u"ouml",   u"divide",
    u"oslash", u"ugrave", u"uacute", u"ucirc",  u"uuml",   u"yacute", u"thorn",  u"yuml",
};
// A missing or surplus name would shift the value of every name after it.
static_assert(std::size(kLatin1Names) == kLastLatin1Entity - kFirstLatin1Entity + 1);

constexpr std::size_t kMaxEntityLength = 255;

// Upper and lower case differ: "Agrave" is 192 and "agrave" 224.
WCHAR ValueOfName(std::u16string_view name)
{
    const auto markup = std::ranges::find(kMarkupEntities, name, &Entity::name);
    if (markup != std::end(kMarkupEntities))
        return markup->value;
    const auto latin1 = std::ranges::find(kLatin1Names, name);
    return latin1 == std::end(kLatin1Names) ? 0 : kFirstLatin1Entity + (latin1 - kLatin1Names);
}

// Only a character that has a name may be given by its number.
WCHAR ValueOfDigits(std::u16string_view digits)
{
    if (digits.starts_with(u'0'))
        return 0;
    int value = 0;
    for (const WCHAR digit : digits) {
        value = value * 10 + (digit - u'0');
        // Stopping at the first value above 255 also keeps a long row of digits from overflowing.
        // "38" passes and gives an ampersand, while "65" gets through the loop but is refused
        // below. No digits at all leave 0.
        if (digit < u'0' || digit > u'9' || value > kLastLatin1Entity)
            return 0;
    }
    const bool isMarkup = std::ranges::count(kMarkupEntities, value, &Entity::value) != 0;
    return isMarkup || value >= kFirstLatin1Entity ? value : 0;
}

WCHAR Decode(std::u16string_view text)
{
    // A text that passes both tests has at least two characters, so the subtraction below cannot
    // wrap.
    if (!text.starts_with(u'&') || !text.ends_with(u';'))
        return 0;
    const auto spelling = text.substr(1, text.size() - 2);
    return spelling.starts_with(u'#') ? ValueOfDigits(spelling.substr(1)) : ValueOfName(spelling);
}

// The whole text when the closing character is missing.
std::u16string_view Through(std::u16string_view text, WCHAR closing)
{
    // A missing character gives npos, which min turns into the size; substr then stops at the end.
    // For "<b>x" the bracket is at 2, giving 3 characters.
    return text.substr(0, std::min(text.find(closing), text.size()) + 1);
}

} // namespace

// No piece grows, so a copy of the HTML has the room for the text.
WCHAR* HtmlToText(const WCHAR* html)
{
    WCHAR* text = WcsLeft(html, -1);
    // A string_view must not be built from null.
    if (!text || !html)
        return text;

    WCHAR* end = text;
    // Reads from the source and writes to the copy, so a decoded "<" is never taken for a tag:
    // "a&lt;<b>c" becomes "a<c".
    for (std::u16string_view rest = html; !rest.empty();) {
        if (rest.starts_with(u'<')) {
            // A tag that is never closed swallows the rest of the text.
            rest.remove_prefix(Through(rest, u'>').size());
            continue;
        }
        // The limit keeps each stray ampersand from searching the whole remaining text.
        const auto entity =
            rest.starts_with(u'&') ? Through(rest.substr(0, kMaxEntityLength), u';') : u"";
        const WCHAR decoded = Decode(entity);
        *end++ = decoded ? decoded : rest.front();
        // After a failed decoding only the ampersand is passed, as a real entity may follow before
        // the semicolon: "& &amp;" gives "& &".
        rest.remove_prefix(decoded ? entity.size() : 1);
    }
    *end = 0;
    return text;
}

WCHAR DecodeHtmlEntity(const WCHAR* entity)
{
    return entity ? Decode(entity) : 0;
}
