#include "platform/gdi/font_library.h"

#include "platform/kernel/environment.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>

#include <algorithm>

namespace platform {
namespace {

constexpr const char* kFamily = "Liberation Sans";
constexpr int kSystemFontHeight = 11;
constexpr LONG kMaxHeight = 1024;
constexpr LONG kLightestBold = 600;

using Configuration = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;
using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

[[noreturn]] void ReportNoFont()
{
    throw StartupError(std::string("no usable font was found; please install ") + kFamily);
}

FT_Library StartFreeType()
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library))
        ReportNoFont();
    return library;
}

// Where the family is not installed, the nearest one will do.
FT_Face OpenFace(FT_Library library, FcConfig* configuration, int weight)
{
    const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, kFamily, FC_WEIGHT,
                                        FcTypeInteger, weight, FC_SCALABLE, FcTypeBool, FcTrue,
                                        nullptr),
                         FcPatternDestroy);
    FcConfigSubstitute(configuration, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Pattern match(FcFontMatch(configuration, wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    int index = 0;
    FT_Face face = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch ||
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) != FcResultMatch ||
        FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) ||
        !FT_IS_SCALABLE(face))
        ReportNoFont();
    return face;
}

} // namespace

FontLibrary::FontLibrary() : m_library(StartFreeType(), FT_Done_FreeType)
{
    const Configuration configuration(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    if (!configuration)
        ReportNoFont();
    m_regular = OpenFace(m_library.get(), configuration.get(), FC_WEIGHT_REGULAR);
    m_bold = OpenFace(m_library.get(), configuration.get(), FC_WEIGHT_BOLD);
}

Typeface& FontLibrary::TypefaceFor(const LOGFONTW& description)
{
    const LONG height =
        description.lfHeight != 0 ? description.lfHeight : -Scaled(kSystemFontHeight);
    const TypefaceStyle style{.height = std::clamp(height, -kMaxHeight, kMaxHeight),
                              .escapement = description.lfEscapement,
                              .bold = description.lfWeight >= kLightestBold,
                              .italic = description.lfItalic != 0,
                              .smooth = description.lfQuality != NONANTIALIASED_QUALITY};
    return m_typefaces.try_emplace(style, style.bold ? *m_bold : *m_regular, style).first->second;
}

} // namespace platform
