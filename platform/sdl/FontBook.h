#pragma once
// The fonts texts are drawn with: one face that draws both Japanese and English, found
// once per process (FontLookup.h), opened at pixel sizes on demand. Used by the
// text painter of SdlDrawer.
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace Platform {

// A font file found on the system.
struct FontFace {
    std::string file;
    int index = 0;  // face inside a .ttc collection
    bool coversKana = false;
    bool operator==(const FontFace&) const = default;
};

class FontBook {
public:
    FontBook();
    ~FontBook();
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;

    // The face for regular and for bold text; when the system has no bold face of the
    // family, bold is the regular face drawn emboldened.
    static const FontFace& Regular();
    static const FontFace& Bold();
    // Whether the face found draws kana (U+3042); when it does not, one error line was
    // logged the first time the fonts were looked up.
    static bool CoversKana() { return Regular().coversKana; }

    // The font at a pixel size (em height), opened once; null when it cannot be opened.
    TTF_Font* Font(int pixelSize, bool bold);

private:
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    bool ttfStarted_ = false;
};

}  // namespace Platform
