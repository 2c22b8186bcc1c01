// A font file at one size and in one style, with the glyphs that have been needed so far.
#pragma once

#include "platform/gdi.h"

#include <string_view>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;

namespace platform {

struct Glyph {
    RECT box{};                 // relative to the pen on the baseline
    std::vector<BYTE> coverage; // of the box, row by row
    int advance = 0;
};

struct TypefaceStyle {
    int height = 0;     // as in a LOGFONTW, but never 0
    int escapement = 0; // likewise
    bool bold = false;
    bool italic = false;
    bool smooth = true;

    auto operator<=>(const TypefaceStyle&) const = default;
};

class Typeface {
public:
    // Other typefaces may use the same face, which must outlive them all.
    Typeface(FT_FaceRec_& face, const TypefaceStyle& style);

    int Ascent() const { return m_ascent; }
    int Height() const { return m_ascent + m_descent; }

    const Glyph& GlyphFor(WCHAR unit);
    int Width(std::u16string_view text);
    // How many units from the start fit into a width.
    std::size_t Fitting(std::u16string_view text, int width);

    // Where a point of level text comes to lie under the escapement.
    POINT Turned(POINT offset) const;

private:
    Glyph Render(WCHAR unit) const;

    FT_FaceRec_& m_face;
    TypefaceStyle m_style;
    double m_sine;
    double m_cosine;
    int m_emSize = 0;
    int m_ascent = 0;
    int m_descent = 0;
    std::unordered_map<WCHAR, Glyph> m_glyphs;
};

} // namespace platform
