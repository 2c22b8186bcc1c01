/*
 * Turns the device's paths into paths on the host and the host's errors into the device's codes.
 * LocateFile splits a path into names and walks down from the root, looking up each folder with
 * FindEntry, so the names match regardless of case while the result has the host's spelling. The
 * last name is not looked up there, because it may be new or hold wildcards. HostPathOf builds on
 * this for calls that need one definite path.
 */
#include "platform/kernel/file_paths.h"

#include "platform/files.h"
#include "platform/kernel/environment.h"
#include "platform/kernel/last_error.h"
#include "platform/kernel/text.h"

#include <algorithm>
#include <cerrno>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::u16string_view kSeparators = u"\\/";
constexpr std::u16string_view kWildcards = u"*?";
constexpr std::u16string_view kForbidden = u"\":<>|";

bool HasAnyOf(std::u16string_view text, std::u16string_view characters)
{
    return text.find_first_of(characters) != text.npos;
}

bool IsWellFormed(std::u16string_view path)
{
    // Wildcards pass here, since searches need them; callers that cannot use them refuse them
    // themselves. Control characters are refused with the forbidden ones.
    return !HasAnyOf(path, kForbidden) &&
           std::ranges::all_of(path, [](WCHAR c) { return c >= u' '; });
}

// Without "." and "..", and empty when the path climbs above the root.
std::vector<std::u16string> NamesOf(std::u16string_view path)
{
    std::vector<std::u16string> names;
    while (!path.empty()) {
        const auto name = path.substr(0, path.find_first_of(kSeparators));
        // The separator goes with the name, except after the last name, which has none; the
        // minimum keeps that from removing too much.
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        // The names are resolved as text, before the host sees them: "\a\.\b\..\c" becomes a and
        // c, while "a\..\..\b" is refused although it names something below the root again.
        if (name == u"..") {
            if (names.empty())
                return {};
            names.pop_back();
        } else if (!name.empty() && name != u".") {
            names.emplace_back(name);
        }
    }
    return names;
}

bool Matches(std::u16string_view name, std::u16string_view pattern)
{
    // Whether the pattern so far matches the first n characters of the name, for each n.
    std::vector<bool> matched(name.size() + 1);
    // The empty pattern matches just the empty start of the name.
    matched.front() = true;
    for (const WCHAR wanted : pattern) {
        std::vector<bool> next(matched.size());
        next.front() = wanted == u'*' && matched.front();
        for (std::size_t n = 1; n <= name.size(); ++n) {
            const bool same = wanted == u'?' || ToUpper(wanted) == ToUpper(name[n - 1]);
            // A star either matches nothing, keeping matched[n], or takes in one more character,
            // from next[n - 1]. For the name "abc" and the pattern "a*", the "a" marks length 1
            // and the star spreads that to 2 and 3, so the whole name matches.
            next[n] = wanted == u'*' ? matched[n] || next[n - 1] : matched[n - 1] && same;
        }
        matched = std::move(next);
    }
    return matched.back();
}

fs::path Root()
{
    fs::path root = Environment::Current().Settings().dataFolder / "files";
    std::error_code ignored;
    // Creating a folder that exists is no error. If it cannot be made, the lookups that follow
    // find nothing.
    fs::create_directories(root, ignored);
    return root;
}

} // namespace

std::optional<FileLocation> LocateFile(const WCHAR* path)
{
    const std::u16string_view text = TextOrEmpty(path);
    if (text.size() >= MAX_PATH)
        return Fail(ERROR_FILENAME_EXCED_RANGE, std::nullopt);
    const std::vector<std::u16string> names = NamesOf(text);
    // An empty list covers an empty path, the root itself and a path that climbs out.
    if (names.empty() || !IsWellFormed(text))
        return Fail(ERROR_INVALID_NAME, std::nullopt);

    FileLocation location{Root(), names.front()};
    for (auto name = names.begin() + 1; name != names.end(); ++name) {
        // A wildcard in a folder's name is refused here, since FindEntry would otherwise enter the
        // first folder that matches.
        const auto folder =
            HasAnyOf(location.name, kWildcards) ? std::nullopt : FindEntry(location);
        if (std::error_code ignored; !folder || !fs::is_directory(*folder, ignored))
            return Fail(ERROR_PATH_NOT_FOUND, std::nullopt);
        location = {*folder, *name};
    }
    return location;
}

std::optional<fs::path> HostPathOf(const WCHAR* path)
{
    const auto location = LocateFile(path);
    if (!location)
        return std::nullopt;
    if (HasAnyOf(location->name, kWildcards))
        return Fail(ERROR_INVALID_NAME, std::nullopt);
    // An existing entry is used in its own spelling, so "README" opens "readme" instead of
    // creating a second file; otherwise the name is taken as given.
    return FindEntry(*location).value_or(location->folder / ToUtf8(location->name));
}

std::optional<fs::path> FindEntry(const FileLocation& location)
{
    std::error_code error;
    // A folder that cannot be read yields the end iterator at once and so looks empty.
    for (fs::directory_iterator entry(location.folder, error), end; entry != end;
         entry.increment(error)) {
        const std::u16string name = FromUtf8(entry->path().filename().native());
        if (Matches(name, location.name) && !entry->is_symlink(error))
            return entry->path();
    }
    return std::nullopt;
}

DWORD LastHostError()
{
    // Must be called right after the failed call, before another one changes errno.
    switch (errno) {
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    case EEXIST:
        return ERROR_FILE_EXISTS;
    case ENAMETOOLONG:
        return ERROR_FILENAME_EXCED_RANGE;
    case ENOSPC:
    case EDQUOT:
        return ERROR_DISK_FULL;
    case EACCES:
    case EISDIR:
    case ELOOP:
    case EPERM:
    case EROFS:
        return ERROR_ACCESS_DENIED;
    default:
        return ERROR_GEN_FAILURE;
    }
}

} // namespace platform
