// One line of text being edited: its characters, the caret and the selection.
#pragma once

#include "platform/types.h"

#include <algorithm>
#include <limits>
#include <string>

namespace platform {

// Positions lie between characters, and never inside a surrogate pair.
class TextLine {
public:
    const std::u16string& Text() const { return m_text; }
    int Length() const { return static_cast<int>(m_text.size()); }
    int Caret() const { return m_caret; }
    int SelectionStart() const { return std::min(m_anchor, m_caret); }
    int SelectionEnd() const { return std::max(m_anchor, m_caret); }
    bool HasSelection() const { return m_anchor != m_caret; }
    std::u16string_view Selection() const;

    int Before(int position) const;
    int After(int position) const;
    int WordStartBefore(int position) const;
    int WordStartAfter(int position) const;

    // The limit binds what is typed or pasted, and not SetText.
    void SetLimit(int limit) { m_limit = limit > 0 ? limit : kNoLimit; }
    void SetText(std::u16string_view text);
    void Select(int anchor, int caret);
    void MoveCaret(int position, bool extendSelection);

    // Takes as much of the first line of `text` as the limit allows.
    void ReplaceSelection(std::u16string_view text);

private:
    static constexpr int kNoLimit = std::numeric_limits<int>::max();

    int Nearest(int position) const;
    bool IsWordBoundary(int position) const;

    std::u16string m_text;
    int m_anchor = 0;
    int m_caret = 0;
    int m_limit = kNoLimit;
};

} // namespace platform
