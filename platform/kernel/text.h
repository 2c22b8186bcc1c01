// Conversion and case folding of text, for the platform's own use. None of it needs a device.
#pragma once

#include "platform/types.h"

#include <optional>
#include <string>

namespace platform {

// The first and the second half of a character that takes two UTF-16 units.
bool IsHighSurrogate(char32_t value);
bool IsLowSurrogate(char32_t value);

// What is ill-formed becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view text);

// The system code page is Windows-1252.
WCHAR FromCodePage(char byte);
std::u16string FromCodePage(std::string_view text);
std::optional<char> ToCodePage(WCHAR unit);

WCHAR ToUpper(WCHAR unit);
std::u16string ToUpper(std::u16string_view text);
bool EqualsIgnoringCase(std::u16string_view left, std::u16string_view right);

// A text argument for which null stands for the empty text.
inline std::u16string_view TextOrEmpty(const WCHAR* text)
{
    return text ? text : u"";
}

} // namespace platform
