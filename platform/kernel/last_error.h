// The common ways for a platform call to report to its caller.
#pragma once

#include "platform/kernel.h"

#include <string_view>

namespace platform {

// Sets the last error and gives the call's result for a failure.
template <class Result = BOOL>
Result Fail(DWORD error, Result result = {})
{
    SetLastError(error);
    return result;
}

// Gives a caller its text whole or not at all, and returns the length. A size of 0 only asks for
// that length.
template <class Char>
int CopyResult(std::basic_string_view<Char> text, Char* buffer, int size)
{
    const auto length = static_cast<int>(text.size());
    if (size == 0)
        return length;
    if (!buffer || size < length)
        return Fail(ERROR_INSUFFICIENT_BUFFER);
    text.copy(buffer, length);
    return length;
}

} // namespace platform
