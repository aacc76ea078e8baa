/*
 * Opens the regular or bold face at each pixel size asked for and keeps the SDL_ttf font for later
 * calls. The faces come from a look-up that runs on first use and is shared by the whole process.
 * The destructor closes the opened fonts before it shuts the library down.
 */
#include "platform/sdl/FontBook.h"

#include <SDL_ttf.h>

#include <string>

#include "platform/log/Log.h"
#include "platform/sdl/FontLookup.h"

namespace Platform {
namespace {

const FontFaces& TheFaces() {
    static const FontFaces faces = LookUpFontFaces();
    return faces;
}

}  // namespace

FontBook::FontBook() {
    if (TTF_Init() == 0) ttfStarted_ = true;
    else Log::Error(std::string("Text: the font library could not start: ") + TTF_GetError());
}

FontBook::~FontBook() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

const FontFace& FontBook::Regular() { return TheFaces().regular; }
const FontFace& FontBook::Bold() { return TheFaces().bold; }

TTF_Font* FontBook::Font(int pixelSize, bool bold) {
    if (!ttfStarted_ || pixelSize <= 0) return nullptr;
    auto key = std::make_pair(pixelSize, bold);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    const FontFace& face = bold ? Bold() : Regular();
    TTF_Font* font = nullptr;
    if (!face.file.empty()) {
        font = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
        if (!font) Log::Error("Text: cannot open font " + face.file + ": " + TTF_GetError());
        else if (bold && Bold() == Regular()) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    // A failed open is stored as null too, so the same size and weight is neither tried nor logged
    // again.
    fonts_[key] = font;
    return font;
}

}  // namespace Platform
