#include <SDL_ttf.h>

#include "platform/log/Log.h"
#include "platform/sdl/FontLookup.h"
#include "platform/web/WebPaths.h"

namespace Platform {

// The page packages one font that draws Japanese and English; there is no bold face,
// so bold is drawn emboldened.
FontFaces LookUpFontFaces() {
    FontFaces faces;
    faces.regular.file = WebPaths::kFont;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log::Error(std::string("Text: the font library could not start: ") + TTF_GetError());
        return faces;
    }
    TTF_Font* font = TTF_OpenFont(faces.regular.file.c_str(), 16);
    if (!font) {
        Log::Error("Text: the packaged font " + faces.regular.file + " cannot be opened: " + TTF_GetError());
        faces.regular.file.clear();
    } else {
        faces.regular.coversKana = TTF_GlyphIsProvided32(font, 0x3042) != 0;  // あ
        if (!faces.regular.coversKana) Log::Error("Text: the packaged font does not draw Japanese (U+3042)");
        TTF_CloseFont(font);
    }
    faces.bold = faces.regular;
    Log::Info("Text: font " + faces.regular.file + " (bold drawn emboldened)");
    return faces;
}

}  // namespace Platform
