/*
 * Turns UTF-16 units into coverage bitmaps with FreeType, at one size, slant and angle, and
 * measures text with the same glyphs. The constructor settles the rotation and the vertical
 * metrics once, and Render uses them for each new glyph. GlyphFor keeps what Render gives, so
 * Width and Fitting fill the same cache that later calls read.
 */
#include "platform/gdi/typeface.h"

#include "platform/gdi/rect.h"
#include "platform/kernel/text.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <cmath>
#include <numbers>

namespace platform {
namespace {

// An escapement counts tenths of a degree, so 900 is a quarter turn.
constexpr double kRadiansPerEscapement = std::numbers::pi / 1800;
// The face that stands in runs a little wider than the one that layouts are made for.
constexpr double kNarrowing = 0.95;
constexpr double kItalicSlant = 0.21;
constexpr double kFixedOne = 0x10000;
constexpr BYTE kHalfCoverage = 128;

int Rounded(double value)
{
    return static_cast<int>(std::lround(value));
}

FT_Fixed ToFixed(double value)
{
    return std::lround(value * kFixedOne);
}

} // namespace

Typeface::Typeface(FT_FaceRec_& face, const TypefaceStyle& style)
    : m_face(face), m_style(style), m_sine(std::sin(style.escapement * kRadiansPerEscapement)),
      m_cosine(std::cos(style.escapement * kRadiansPerEscapement))
{
    const double ascentPerEm = static_cast<double>(face.ascender) / face.units_per_EM;
    const double descentPerEm = static_cast<double>(-face.descender) / face.units_per_EM;
    if (style.height < 0) {
        m_emSize = -style.height;
        m_ascent = static_cast<int>(std::ceil(m_emSize * ascentPerEm));
        m_descent = static_cast<int>(std::ceil(m_emSize * descentPerEm));
    } else {
        // A positive height is that of the whole cell, not of the em. With 0.9 em above the
        // baseline and 0.3 below, 24 gives an em of 20, an ascent of 18 and a descent of 6; as the
        // remainder, the descent keeps the sum exact despite rounding.
        const double emSize = style.height / (ascentPerEm + descentPerEm);
        m_emSize = Rounded(emSize);
        m_ascent = Rounded(emSize * ascentPerEm);
        m_descent = style.height - m_ascent;
    }
}

const Glyph& Typeface::GlyphFor(WCHAR unit)
{
    // The entry exists before rendering, so a low surrogate stays cached as an empty glyph without
    // advance.
    const auto [entry, isNew] = m_glyphs.try_emplace(unit);
    // A pair of surrogates shows as one missing glyph, a control character as a space.
    if (isNew && !IsLowSurrogate(unit))
        entry->second = Render(std::max(unit, u' '));
    return entry->second;
}

int Typeface::Width(std::u16string_view text)
{
    int width = 0;
    for (const WCHAR unit : text)
        width += GlyphFor(unit).advance;
    return width;
}

std::size_t Typeface::Fitting(std::u16string_view text, int width)
{
    const auto firstOutside = std::ranges::find_if(text, [&](WCHAR unit) {
        width -= GlyphFor(unit).advance;
        // A unit that ends exactly at the edge still fits: advances of 6, 6 and 6 in a width of 12
        // give 2.
        return width < 0;
    });
    return firstOutside - text.begin();
}

POINT Typeface::Turned(POINT offset) const
{
    // With y growing downwards, an escapement of 900 takes (10, 0) to (0, -10), straight up.
    return {Rounded(offset.x * m_cosine + offset.y * m_sine),
            Rounded(offset.y * m_cosine - offset.x * m_sine)};
}

Glyph Typeface::Render(WCHAR unit) const
{
    // The face is shared, so another typeface may have left it at a different size.
    if (FT_Set_Pixel_Sizes(&m_face, 0, m_emSize) ||
        FT_Load_Char(&m_face, unit, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT))
        return {};

    FT_GlyphSlot slot = m_face.glyph;
    const double slant = m_style.italic ? kItalicSlant : 0;
    // Narrows and slants first, then turns, with y growing upwards as FreeType has it.
    const FT_Matrix shaping{ToFixed(m_cosine * kNarrowing), ToFixed(m_cosine * slant - m_sine),
                            ToFixed(m_sine * kNarrowing), ToFixed(m_sine * slant + m_cosine)};
    FT_Outline_Transform(&slot->outline, &shaping);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL))
        return {};

    const SIZE size{static_cast<LONG>(slot->bitmap.width), static_cast<LONG>(slot->bitmap.rows)};
    // The linear advance is untouched by the transform, so it still measures along the baseline.
    Glyph glyph{.box = RectAt({slot->bitmap_left, -slot->bitmap_top}, size),
                .advance = Rounded(slot->linearHoriAdvance * kNarrowing / kFixedOne)};
    for (int y = 0; y < size.cy; ++y)
        std::copy_n(slot->bitmap.buffer + y * slot->bitmap.pitch, size.cx,
                    std::back_inserter(glyph.coverage));
    if (!m_style.smooth) {
        for (BYTE& coverage : glyph.coverage)
            coverage = coverage < kHalfCoverage ? 0 : UINT8_MAX;
    }
    return glyph;
}

} // namespace platform
