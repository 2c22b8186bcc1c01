/*
 * Edits a line of UTF-16 text by replacing its selected span, and finds the places where the caret
 * may stand. Select passes both ends of the selection through Nearest, which keeps them inside the
 * text and out of surrogate pairs. The text has to change before the caret is placed, since
 * Nearest measures the current text.
 */
#include "platform/controls/text_line.h"

#include "platform/kernel/text.h"

namespace platform {

std::u16string_view TextLine::Selection() const
{
    return std::u16string_view(m_text).substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

int TextLine::Before(int position) const
{
    return Nearest(position - 1);
}

int TextLine::After(int position) const
{
    // Nearest rounds down, so before a pair at 0 and 1, After(0) first gets 0 again and then tries
    // 2.
    const int next = Nearest(position + 1);
    return next > position ? next : Nearest(position + 2);
}

int TextLine::WordStartBefore(int position) const
{
    // Moves before testing, so a caret already at a word start leaves it. Position 0 is a
    // boundary, which ends the loop.
    do
        position = Before(position);
    while (!IsWordBoundary(position));
    return position;
}

int TextLine::WordStartAfter(int position) const
{
    do
        position = After(position);
    while (!IsWordBoundary(position));
    return position;
}

void TextLine::SetText(std::u16string_view text)
{
    m_text = text;
    Select(0, 0);
}

void TextLine::Select(int anchor, int caret)
{
    m_anchor = Nearest(anchor);
    m_caret = Nearest(caret);
}

void TextLine::MoveCaret(int position, bool extendSelection)
{
    Select(extendSelection ? m_anchor : position, position);
}

void TextLine::ReplaceSelection(std::u16string_view text)
{
    const auto selected = static_cast<int>(Selection().size());
    // SetText may have exceeded the limit: with limit 5, length 8 and 2 selected, 5 - 6 gives no
    // room, yet the selection is still deleted.
    const auto room = static_cast<std::size_t>(std::max(0, m_limit - (Length() - selected)));
    const auto lineEnd = std::ranges::find_if(text, [](WCHAR unit) { return unit < u' '; });
    text = text.substr(0, std::min<std::size_t>(room, lineEnd - text.begin()));
    // The cut may have fallen inside a pair; its first half must not stay alone.
    if (!text.empty() && IsHighSurrogate(text.back()))
        text.remove_suffix(1);

    m_text.replace(SelectionStart(), selected, text);
    MoveCaret(SelectionStart() + static_cast<int>(text.size()), false);
}

int TextLine::Nearest(int position) const
{
    position = std::clamp(position, 0, Length());
    const bool splitsPair =
        position > 0 && position < Length() && IsHighSurrogate(m_text[position - 1]);
    return splitsPair ? position - 1 : position;
}

bool TextLine::IsWordBoundary(int position) const
{
    // The ends are tested first, which keeps both indexes below within the text.
    return position == 0 || position == Length() ||
           (m_text[position - 1] == u' ' && m_text[position] != u' ');
}

} // namespace platform
