// Making folders and searching them.
#include "platform/files.h"
#include "platform/kernel/file.h"
#include "platform/kernel/file_paths.h"
#include "platform/kernel/text.h"

#include <cerrno>

using namespace platform;

namespace {

// Nothing asks for a second match, so a search has nothing to remember.
class Search : public KernelObject {};

} // namespace

BOOL CreateDirectoryW(const WCHAR* path, const void*)
{
    const auto folder = HostPathOf(path);
    if (!folder)
        return FALSE;
    // The shared mapping turns EEXIST into ERROR_FILE_EXISTS, so the case is picked out here to
    // report ERROR_ALREADY_EXISTS for folders.
    if (mkdir(folder->c_str(), ACCESSPERMS) != 0)
        return Fail(errno == EEXIST ? ERROR_ALREADY_EXISTS : LastHostError());
    return TRUE;
}

HANDLE FindFirstFileW(const WCHAR* path, WIN32_FIND_DATAW* found)
{
    const auto location = LocateFile(path);
    if (!location)
        return INVALID_HANDLE_VALUE;
    // LocateFile lets wildcards through in the last name, and FindEntry resolves them to one
    // entry.
    const auto entry = FindEntry(*location);
    struct stat status;
    if (!entry || stat(entry->c_str(), &status) != 0)
        return Fail(ERROR_FILE_NOT_FOUND, INVALID_HANDLE_VALUE);

    *found = {.dwFileAttributes = AttributesOf(status.st_mode)};
    // At most MAX_PATH - 1 units are copied into the freshly zeroed structure, so a longer name is
    // cut and the terminator stays.
    FromUtf8(entry->filename().native()).copy(found->cFileName, MAX_PATH - 1);
    return KernelObjects::Current().Add(std::make_shared<Search>());
}

BOOL FindClose(HANDLE search)
{
    // The typed lookup comes first, so a handle to another kind of object is not closed here.
    return KernelObjects::Current().Find<Search>(search) && CloseHandle(search);
}
