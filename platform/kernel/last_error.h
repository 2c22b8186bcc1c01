// The common way for a platform call to fail.
#pragma once

#include "platform/kernel.h"

namespace platform {

// Sets the last error and gives the call's result for a failure.
template <class Result = BOOL>
Result Fail(DWORD error, Result result = {})
{
    SetLastError(error);
    return result;
}

} // namespace platform
