// Opens the font files, and keeps each typeface that has been made from them.
#pragma once

#include "platform/gdi/typeface.h"

#include <map>
#include <memory>

struct FT_LibraryRec_;

namespace platform {

class FontLibrary {
public:
    // Throws StartupError when there is no usable font.
    FontLibrary();

    Typeface& TypefaceFor(const LOGFONTW& description);

private:
    // Closes the faces too.
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> m_library;
    FT_FaceRec_* m_regular = nullptr;
    FT_FaceRec_* m_bold = nullptr;
    std::map<TypefaceStyle, Typeface> m_typefaces;
};

} // namespace platform
