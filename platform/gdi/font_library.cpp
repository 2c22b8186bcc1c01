/*
 * Starts FreeType, opens the regular and bold faces once, and hands out typefaces made from them.
 * A font description is first reduced to a style, and that style is the key under which its
 * typeface is kept, so descriptions that differ only in other fields share one. Any failure while
 * starting throws, so both faces are open whenever TypefaceFor runs.
 */
#include "platform/gdi/font_library.h"

#include "platform/gdi/font_files.h"
#include "platform/kernel/environment.h"

#include <freetype/freetype.h>

#include <algorithm>

namespace platform {
namespace {

constexpr int kSystemFontHeight = 11;
constexpr LONG kMaxHeight = 1024;
constexpr LONG kLightestBold = 600;

[[noreturn]] void ReportNoFont()
{
    throw StartupError(std::string("no usable font was found; please install ") + kFontFamily);
}

FT_Library StartFreeType()
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library))
        ReportNoFont();
    return library;
}

FT_Face OpenFace(FT_Library library, const FontFile& file)
{
    FT_Face face = nullptr;
    // The face is only looked at when opening succeeded. A throw from here still closes the
    // library, since that member is complete before the constructor's body runs.
    if (FT_New_Face(library, file.path.c_str(), file.index, &face) || !FT_IS_SCALABLE(face))
        ReportNoFont();
    return face;
}

} // namespace

FontLibrary::FontLibrary() : m_library(StartFreeType(), FT_Done_FreeType)
{
    const std::optional<FontFiles> files = FindFontFiles();
    if (!files)
        ReportNoFont();
    m_regular = OpenFace(m_library.get(), files->regular);
    m_bold = OpenFace(m_library.get(), files->bold);
}

Typeface& FontLibrary::TypefaceFor(const LOGFONTW& description)
{
    // Zero asks for the default size. It is negative because a negative height measures the
    // characters rather than the whole cell.
    const LONG height =
        description.lfHeight != 0 ? description.lfHeight : -ScaledToFit(kSystemFontHeight);
    // Clamping keeps the sign, so -5000 becomes -1024 and still measures characters.
    const TypefaceStyle style{.height = std::clamp(height, -kMaxHeight, kMaxHeight),
                              .escapement = description.lfEscapement,
                              .bold = description.lfWeight >= kLightestBold,
                              .italic = description.lfItalic != 0,
                              .smooth = description.lfQuality != NONANTIALIASED_QUALITY};
    // A typeface is built only for a style not seen before. Map entries stay where they are as
    // others are added, so fonts can hold on to the reference.
    return m_typefaces.try_emplace(style, style.bold ? *m_bold : *m_regular, style).first->second;
}

} // namespace platform
