// Hands a text to a caller that brought a buffer.
#pragma once

#include "platform/types.h"

#include <string_view>

namespace platform {

// Copies as much as fits with a terminator, and answers the length of that.
inline int CopyToBuffer(std::u16string_view text, WCHAR* buffer, int capacity)
{
    if (!buffer || capacity <= 0)
        return 0;
    const std::size_t length = text.copy(buffer, capacity - 1);
    buffer[length] = u'\0';
    return static_cast<int>(length);
}

} // namespace platform
