// How the store spells a key's path: UTF-8 parts that each end with the separator, kept as they
// were first written and compared by their folded form, so that a key lies below another exactly
// when its folded path starts with the other's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

constexpr char kKeySeparator = '\\';

// Upper case, as the platform folds names everywhere else.
std::string Folded(std::string_view text);

// The keys from the top down to the one at the path.
std::vector<std::string_view> KeysDownTo(std::string_view path);

// Whether the text is a path as the store writes one: parts that are not empty, each ending with
// the separator.
bool IsKeyPath(std::string_view path);

// Of folded paths.
bool LiesBelow(std::string_view folded, std::string_view foldedAncestor);

} // namespace platform
