// The last error, the texts of the error codes, exceptions and debug output.
#include "platform/kernel/last_error.h"
#include "platform/kernel/text.h"

#include <algorithm>
#include <cstdio>

using namespace platform;

namespace {

struct ErrorText {
    DWORD error;
    std::u16string_view text;
};

// Searched from the front by FormatMessageW. A code without an entry gives ERROR_MR_MID_NOT_FOUND
// instead of a text.
constexpr ErrorText kErrorTexts[] = {
    {ERROR_SUCCESS, u"No error occurred."},
    {ERROR_FILE_NOT_FOUND, u"The file was not found."},
    {ERROR_PATH_NOT_FOUND, u"The path was not found."},
    {ERROR_ACCESS_DENIED, u"Access was denied."},
    {ERROR_INVALID_HANDLE, u"The handle is not valid."},
    {ERROR_NOT_ENOUGH_MEMORY, u"There is not enough memory."},
    {ERROR_OUTOFMEMORY, u"The program ran out of memory."},
    {ERROR_GEN_FAILURE, u"The device reported a failure."},
    {ERROR_SHARING_VIOLATION, u"The file is in use."},
    {ERROR_FILE_EXISTS, u"The file exists already."},
    {ERROR_INVALID_PARAMETER, u"An argument is not valid."},
    {ERROR_DISK_FULL, u"The storage is full."},
    {ERROR_INSUFFICIENT_BUFFER, u"The buffer is too small."},
    {ERROR_INVALID_NAME, u"The name is not valid."},
    {ERROR_MOD_NOT_FOUND, u"The library was not found."},
    {ERROR_NEGATIVE_SEEK, u"The position lies before the start of the file."},
    {ERROR_ALREADY_EXISTS, u"Something of that name exists already."},
    {ERROR_FILENAME_EXCED_RANGE, u"The path is too long."},
    {ERROR_MORE_DATA, u"There is more data than fits."},
    {ERROR_MR_MID_NOT_FOUND, u"There is no text for that message number."},
    {ERROR_REGISTRY_IO_FAILED, u"The registry could not be read or written."},
    {ERROR_KEY_DELETED, u"The registry key has been deleted."},
    {ERROR_INVALID_WINDOW_HANDLE, u"The window does not exist."},
    {ERROR_RESOURCE_NAME_NOT_FOUND, u"The resource was not found."},
};

// Held per thread, so a failure on one thread does not overwrite the code another is about to
// read.
thread_local DWORD t_lastError = ERROR_SUCCESS;

} // namespace

DWORD GetLastError()
{
    return t_lastError;
}

void SetLastError(DWORD error)
{
    t_lastError = error;
}

DWORD FormatMessageW(DWORD flags, const void*, DWORD messageId, DWORD, void* buffer, DWORD,
                     std::va_list*)
{
    // This one combination of flags is served. With it, the buffer argument is the address of a
    // pointer that receives a new block, not a buffer for the text.
    if (flags != (FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER) || !buffer)
        return Fail(ERROR_INVALID_PARAMETER);
    const auto found = std::ranges::find(kErrorTexts, messageId, &ErrorText::error);
    if (found == std::end(kErrorTexts))
        return Fail(ERROR_MR_MID_NOT_FOUND);

    const std::u16string_view text = found->text;
    // One unit more than the text is allocated and zeroed, so the copy, which adds no terminator,
    // still ends in one. For "Access was denied." that is room for 19 units and a result of 18. If
    // the allocation fails, the caller's pointer becomes null and the result is 0.
    auto* block = static_cast<WCHAR*>(LocalAlloc(LMEM_ZEROINIT, (text.size() + 1) * sizeof(WCHAR)));
    *static_cast<WCHAR**>(buffer) = block;
    return block ? static_cast<DWORD>(text.copy(block, text.size())) : 0;
}

void OutputDebugStringW(const WCHAR* text)
{
    // No line break is added, so successive calls continue the same line unless the text brings
    // its own.
    std::fputs(ToUtf8(TextOrEmpty(text)).c_str(), stderr);
}

void RaiseException(DWORD code, DWORD, DWORD, const DWORD_PTR*)
{
    // The exception carries the code alone; the flags and arguments are dropped. Being a C++
    // exception, it unwinds the stack on its way to a handler.
    throw StructuredException(code);
}
