// Breaks styled text into lines of a given width.
#pragma once

#include "platform/controls/html/html_parser.h"
#include "platform/types.h"

namespace platform {

// A stretch of a line in one font.
struct TextRun {
    int x = 0;
    HFONT font = nullptr;
    std::u16string text;
};

using RunsOfLine = std::vector<TextRun>;

// Lines break between words, and within one only if it is wider than a line. The later lines of a
// paragraph that starts with a dash are indented to its first word.
std::vector<RunsOfLine> WrapStyledText(const StyledText& text, int width);

} // namespace platform
