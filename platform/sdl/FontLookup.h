#pragma once
// Finds the faces texts are drawn with, once per process: through fontconfig on the
// desktop (FontconfigLookup.cpp), the font packaged with the page on the web.
#include <string>

#include "platform/sdl/FontBook.h"

namespace Platform {

struct FontFaces {
    FontFace regular, bold;
    std::string family;
};

// Logs which font was chosen, and one error when none draws Japanese.
FontFaces LookUpFontFaces();

}  // namespace Platform
