// Reads the HTML that the viewer understands: bold, line breaks and entities. Other tags are passed
// over, and what is not well-formed is taken for text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct StyledUnit {
    char16_t unit;
    bool bold;
};

// White space is down to single spaces between words, and a line break is u'\n'.
using StyledText = std::vector<StyledUnit>;

StyledText ParseHtml(std::u16string_view source);

} // namespace platform
