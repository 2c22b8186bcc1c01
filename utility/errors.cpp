/*
 * Reports failures as structured exceptions through RaiseException, and builds allocation on that,
 * so callers of the checked functions need not test for null. GetErrorText turns a system code
 * into a message.
 */
#include "utility/errors.h"

#include "platform/kernel.h"

#include <algorithm>
#include <cstdlib>

void RaiseError(int code)
{
    RaiseException(static_cast<DWORD>(code), 0, 0, nullptr);
}

void RaiseOutOfMemory()
{
    RaiseError(ERROR_OUTOFMEMORY);
}

void* CheckedMalloc(std::size_t size)
{
    // realloc on null allocates, so one function handles both cases.
    void* block = nullptr;
    CheckedRealloc(&block, size);
    return block;
}

// For a size of 0 realloc may free the block and give null, which looks like a failure.
void CheckedRealloc(void** block, std::size_t size)
{
    void* moved = std::realloc(*block, std::max<std::size_t>(size, 1));
    if (!moved)
        RaiseOutOfMemory();
    *block = moved;
}

void FreeMemory(void* block)
{
    std::free(block);
}

void GetErrorText(CStr& destination, DWORD error)
{
    WCHAR* text = nullptr;
    if (FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER, nullptr, error,
                       LANG_SYSTEM_DEFAULT, &text, 0, nullptr) != 0) {
        destination = text;
        // FormatMessageW allocated this text itself, and such a buffer is released with LocalFree.
        LocalFree(text);
    } else {
        FormatString(destination, u"Error %d occured", error);
    }
}
