/*
 * Turns a text into the lines to draw: prefix marks go first, then the text is split at line
 * breaks and, if asked, at spaces, and last come the ellipses. TakeParagraph and TakeLine each
 * return a piece from the front of a view and move the view past it, until nothing is left. The
 * views look into a string that LayOutText keeps alive; the lines are copies.
 */
#include "platform/gdi/text_layout.h"

#include <algorithm>

namespace platform {
namespace {

using Lines = std::vector<std::u16string>;

constexpr std::u16string_view kEllipsis = u"…";
constexpr auto kNowhere = std::u16string_view::npos;

// An ampersand marks the next character and is not shown itself.
std::u16string WithoutPrefixes(std::u16string_view text)
{
    std::u16string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The step past an ampersand takes the next character as it is, so "A && &B" becomes "A &
        // B". An ampersand at the very end is dropped.
        if (text[i] != u'&' || ++i < text.size())
            plain += text[i];
    }
    return plain;
}

std::u16string_view TakeParagraph(std::u16string_view& text)
{
    const std::u16string_view paragraph = text.substr(0, text.find_first_of(u"\r\n"));
    text.remove_prefix(paragraph.size());
    // Removes one break, for which "\r\n" counts once, and nothing at the end of the text.
    text.remove_prefix(text.starts_with(u"\r\n") ? 2 : std::min<std::size_t>(text.size(), 1));
    return paragraph;
}

// Up to the last space that fits; a word that is wider than a line is cut where it must be.
std::u16string_view TakeLine(std::u16string_view& paragraph, Typeface& typeface, int width)
{
    // At least one character is taken, or a width in which nothing fits would keep the caller's
    // loop from ending.
    std::size_t length = std::max<std::size_t>(typeface.Fitting(paragraph, width), 1);
    if (length < paragraph.size()) {
        // Looking for the space from `length` itself keeps a word that just fits. If five
        // characters of "one two" fit, the space at 3 gives a word end of 2 and the line "one".
        // Without a space the search ends at or beyond `length`, and the cut stays.
        const std::size_t wordEnd = paragraph.find_last_not_of(u' ', paragraph.rfind(u' ', length));
        if (wordEnd < length)
            length = wordEnd + 1;
    }
    const std::u16string_view line = paragraph.substr(0, length);
    // The spaces at the break belong to neither line.
    const std::size_t next = paragraph.find_first_not_of(u' ', length);
    paragraph = next == kNowhere ? u"" : paragraph.substr(next);
    return line;
}

Lines BreakIntoLines(std::u16string_view text, Typeface& typeface, int width, bool wrap)
{
    Lines lines;
    // Runs at least once, so an empty text gives one empty line. A break at the very end adds no
    // further line.
    do {
        std::u16string_view paragraph = TakeParagraph(text);
        if (!wrap) {
            lines.emplace_back(paragraph);
            continue;
        }
        do
            lines.emplace_back(TakeLine(paragraph, typeface, width));
        while (!paragraph.empty());
    } while (!text.empty());
    return lines;
}

void Abbreviate(std::u16string& line, Typeface& typeface, int width)
{
    if (typeface.Width(line) <= width)
        return;
    // Leaves room for the ellipsis before cutting.
    line.resize(typeface.Fitting(line, width - typeface.Width(kEllipsis)));
    line += kEllipsis;
}

} // namespace

Lines LayOutText(std::u16string_view text, Typeface& typeface, int width, UINT format)
{
    const std::u16string shown =
        format & DT_NOPREFIX ? std::u16string(text) : WithoutPrefixes(text);
    // A single line ignores word breaking and keeps any line breaks as characters within it.
    Lines lines = format & DT_SINGLELINE
                      ? Lines{shown}
                      : BreakIntoLines(shown, typeface, width, format & DT_WORDBREAK);
    if (format & DT_END_ELLIPSIS) {
        for (std::u16string& line : lines)
            Abbreviate(line, typeface, width);
    }
    return lines;
}

} // namespace platform
