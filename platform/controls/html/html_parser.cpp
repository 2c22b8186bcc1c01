/*
 * Turns HTML source into styled units in a single pass. At each position the parser tries a tag,
 * then an entity, and otherwise takes one unit as text. Both readers leave m_rest untouched when
 * they fail, so a stray < or & comes out as itself. Tags change only the bold depth or add a
 * break, while characters go through Add, which collapses white space.
 */
#include "platform/controls/html/html_parser.h"

#include "platform/kernel/text.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace platform {
namespace {

using Text = std::u16string_view;

constexpr Text kWhiteSpace = u" \t\r\n\f";
// Counts the & and the semicolon too, and keeps a lone & from searching the whole rest of the
// source.
constexpr std::size_t kLongestEntity = 10;

constexpr std::pair<Text, char16_t> kNamedEntities[] = {
    {u"amp", u'&'},   {u"lt", u'<'},        {u"gt", u'>'},   {u"quot", u'"'},
    {u"apos", u'\''}, {u"nbsp", u'\u00A0'}, {u"copy", u'©'}, {u"reg", u'®'},
};

bool IsAsciiLetter(char16_t unit)
{
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
}

std::optional<char16_t> NumberedCharacter(Text number)
{
    const bool isHex = number.starts_with(u'x') || number.starts_with(u'X');
    const std::string digits = ToUtf8(number.substr(isHex ? 1 : 0));
    const char* const end = digits.data() + digits.size();
    // The zero matters. For a number too big for a WORD, such as 65536, from_chars still reads to
    // the end but leaves code alone, so the test for zero is what refuses it. The same test
    // refuses an empty number.
    WORD code = 0;
    const auto result = std::from_chars(digits.data(), end, code, isHex ? 16 : 10);
    return result.ptr == end && code != 0 ? std::optional<char16_t>(code) : std::nullopt;
}

std::optional<char16_t> EntityNamed(Text name)
{
    if (name.starts_with(u'#'))
        return NumberedCharacter(name.substr(1));
    for (const auto& [known, unit] : kNamedEntities) {
        if (known == name)
            return unit;
    }
    return std::nullopt;
}

class Parser {
public:
    explicit Parser(Text source) : m_rest(source) {}

    StyledText Parse() &&
    {
        while (!m_rest.empty()) {
            if (!ReadTag() && !ReadEntity()) {
                Add(m_rest.front());
                m_rest.remove_prefix(1);
            }
        }
        return std::move(m_text);
    }

private:
    bool ReadTag()
    {
        if (!m_rest.starts_with(u'<'))
            return false;
        // Stopping at either bracket makes the first < in "a < b <b>" text, since another < comes
        // before any >.
        const std::size_t end = m_rest.find_first_of(u"<>", 1);
        if (end == Text::npos || m_rest[end] != u'>')
            return false;

        Text tag = m_rest.substr(1, end - 1);
        const bool closes = tag.starts_with(u'/');
        tag.remove_prefix(closes ? 1 : 0);
        if (tag.empty() || !(IsAsciiLetter(tag.front()) || tag.front() == u'!'))
            return false;

        // The name ends at white space or a slash, so "br/" and "br /" both give "br". A search
        // that finds nothing yields npos, the largest value, and drops out of the minimum.
        Apply(tag.substr(0, std::min(tag.find_first_of(kWhiteSpace), tag.find(u'/'))), closes);
        m_rest.remove_prefix(end + 1);
        return true;
    }

    bool ReadEntity()
    {
        const std::size_t end = m_rest.substr(0, kLongestEntity).find(u';');
        if (!m_rest.starts_with(u'&') || end == Text::npos)
            return false;
        const auto unit = EntityNamed(m_rest.substr(1, end - 1));
        if (!unit)
            return false;
        Add(*unit);
        m_rest.remove_prefix(end + 1);
        return true;
    }

    void Apply(Text tagName, bool closes)
    {
        if (EqualsIgnoringCase(tagName, u"b")) {
            // A depth rather than a flag keeps y bold in <b><b>x</b>y</b>. The floor of 0 stops a
            // surplus closing tag from cancelling a later opening one.
            m_boldDepth = std::max(m_boldDepth + (closes ? -1 : 1), 0);
        } else if (EqualsIgnoringCase(tagName, u"br")) {
            m_text.push_back({u'\n', false});
        }
    }

    void Add(char16_t unit)
    {
        if (kWhiteSpace.find(unit) != Text::npos) {
            m_spaceIsDue = true;
            return;
        }
        const bool startsLine = m_text.empty() || m_text.back().unit == u'\n';
        // The exchange stands first so that the flag is cleared even at the start of a line;
        // otherwise the space would turn up after the line's first character. A space at the end
        // of the text is never added, as no character follows it.
        if (std::exchange(m_spaceIsDue, false) && !startsLine)
            m_text.push_back({u' ', false});
        m_text.push_back({unit, m_boldDepth > 0});
    }

    Text m_rest;
    StyledText m_text;
    int m_boldDepth = 0;
    bool m_spaceIsDue = false;
};

} // namespace

StyledText ParseHtml(std::u16string_view source)
{
    return Parser(source).Parse();
}

} // namespace platform
