/*
 * Asks fontconfig for the regular and bold files of one family. A small configuration built in
 * memory is tried first and must yield the exact family in both weights. Otherwise the full
 * configuration is loaded and the nearest match is accepted. The results are plain strings and
 * numbers, so they outlive the fontconfig objects they came from.
 */
#include "platform/gdi/font_files.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <memory>

namespace platform {
namespace {

using Configuration = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;
using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// Fontconfig answers a match with the closest font it has, even from another family, so Exact
// needs a comparison of names afterwards.
enum class Family { Exact, Nearest };

constexpr FcChar8 kUsualPlaceOnly[] = R"(<fontconfig>
    <dir>/usr/share/fonts/truetype/liberation</dir>
    <cachedir>/var/cache/fontconfig</cachedir>
    <cachedir prefix="xdg">fontconfig</cachedir>
</fontconfig>)";

// The text belongs to the pattern, so it is copied out. A missing property gives an empty string.
std::string TextOf(const Pattern& pattern, const char* property)
{
    FcChar8* text = nullptr;
    FcPatternGetString(pattern.get(), property, 0, &text);
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::optional<FontFile> Find(const Configuration& configuration, Family family, int weight)
{
    const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, kFontFamily, FC_WEIGHT,
                                        FcTypeInteger, weight, FC_SCALABLE, FcTypeBool, FcTrue,
                                        nullptr),
                         FcPatternDestroy);
    // Both substitutions must be done before the match, because FcFontMatch expects a pattern
    // completed by them.
    FcConfigSubstitute(configuration.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Pattern match(FcFontMatch(configuration.get(), wanted.get(), &result), FcPatternDestroy);
    if (!match || (family == Family::Exact && TextOf(match, FC_FAMILY) != kFontFamily))
        return std::nullopt;
    FontFile file{TextOf(match, FC_FILE)};
    // If the property is missing, the index keeps its default of 0, the first face in the file.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
    return file;
}

std::optional<FontFiles> Find(const Configuration& configuration, Family family)
{
    // A configuration that could not be built arrives here as null and counts as nothing found.
    if (!configuration)
        return std::nullopt;
    const auto regular = Find(configuration, family, FC_WEIGHT_REGULAR);
    const auto bold = Find(configuration, family, FC_WEIGHT_BOLD);
    // One weight without the other is no result, which sends the caller on to the wider search.
    return regular && bold ? std::optional(FontFiles{*regular, *bold}) : std::nullopt;
}

Configuration UsualPlaceOnly()
{
    Configuration configuration(FcConfigCreate(), FcConfigDestroy);
    // A failure in parsing or scanning gives back a null configuration instead of a half-built
    // one.
    if (!FcConfigParseAndLoadFromMemory(configuration.get(), kUsualPlaceOnly, FcFalse) ||
        !FcConfigBuildFonts(configuration.get()))
        configuration.reset();
    return configuration;
}

bool UserNamedAConfiguration()
{
    return std::getenv("FONTCONFIG_FILE") || std::getenv("FONTCONFIG_PATH");
}

} // namespace

// Reading the desktop's whole font configuration would be a sixth of the program's start-up, and
// adds nothing when the family is in its usual place.
std::optional<FontFiles> FindFontFiles()
{
    // A user who points fontconfig elsewhere by these variables gets that choice, so the shortcut
    // is passed over.
    if (!UserNamedAConfiguration()) {
        if (auto files = Find(UsualPlaceOnly(), Family::Exact))
            return files;
    }
    return Find(Configuration(FcInitLoadConfigAndFonts(), FcConfigDestroy), Family::Nearest);
}

} // namespace platform
