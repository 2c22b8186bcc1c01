/*
 * Splits and checks key paths by single bytes, which UTF-8 allows since no byte of a longer
 * character equals the separator, and folds them for comparison.
 */
#include "platform/registry/key_paths.h"

#include "platform/kernel/text.h"

#include <algorithm>

namespace platform {

std::string Folded(std::string_view text)
{
    if (std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string folded(text);
        for (char& c : folded) {
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        }
        return folded;
    }
    return ToUtf8(ToUpper(FromUtf8(text)));
}

std::vector<std::string_view> KeysDownTo(std::string_view path)
{
    std::vector<std::string_view> keys;
    for (std::size_t length = 1; length <= path.size(); ++length) {
        if (path[length - 1] == kKeySeparator)
            keys.push_back(path.substr(0, length));
    }
    return keys;
}

bool IsKeyPath(std::string_view path)
{
    return !path.empty() && path.front() != kKeySeparator && path.back() == kKeySeparator &&
           path.find(std::string{kKeySeparator, kKeySeparator}) == path.npos;
}

bool LiesBelow(std::string_view folded, std::string_view foldedAncestor)
{
    return folded.starts_with(foldedAncestor);
}

} // namespace platform
