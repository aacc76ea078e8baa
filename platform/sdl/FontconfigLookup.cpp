/*
 * Asks fontconfig for its ranked list of fonts and picks one regular face and, if the same family
 * has one, a matching bold face. Each pattern is first copied into a Candidate, so the choice runs
 * on plain values that outlive fontconfig's own objects. The configuration is loaded for this one
 * look-up and destroyed once the faces are chosen.
 */
#include "platform/sdl/FontLookup.h"

#include <fontconfig/fontconfig.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/log/Log.h"

namespace Platform {
namespace {


constexpr FcChar32 kKanaA = 0x3042;  // あ

struct Candidate {
    FontFace face;
    std::string family;
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    bool proportional = true;
    bool openable = false;
};

// Strings and character sets obtained here belong to the pattern, so they are copied or read but
// not freed. A property the pattern lacks keeps its default: a face without a stated spacing
// counts as proportional, one without a stated format as not openable.
Candidate Describe(FcPattern* font) {
    Candidate c;
    FcChar8* text = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &text) == FcResultMatch) c.face.file = reinterpret_cast<char*>(text);
    int value = 0;
    if (FcPatternGetInteger(font, FC_INDEX, 0, &value) == FcResultMatch) c.face.index = value;
    if (FcPatternGetString(font, FC_FAMILY, 0, &text) == FcResultMatch) c.family = reinterpret_cast<char*>(text);
    if (FcPatternGetInteger(font, FC_WEIGHT, 0, &value) == FcResultMatch) c.weight = value;
    if (FcPatternGetInteger(font, FC_SLANT, 0, &value) == FcResultMatch) c.slant = value;
    if (FcPatternGetInteger(font, FC_SPACING, 0, &value) == FcResultMatch) c.proportional = value == FC_PROPORTIONAL;
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) == FcResultMatch)
        c.face.coversKana = FcCharSetHasChar(chars, kKanaA);
    // FreeType through SDL_ttf opens TrueType and OpenType (CFF) faces.
    if (FcPatternGetString(font, FC_FONTFORMAT, 0, &text) == FcResultMatch) {
        std::string format = reinterpret_cast<char*>(text);
        c.openable = format == "TrueType" || format == "CFF";
    }
    return c;
}

// Every installed font in the order fontconfig prefers for the pattern.
std::vector<Candidate> Sorted(FcConfig* config, const char* pattern) {
    std::vector<Candidate> out;
    FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!query) return out;
    FcConfigSubstitute(config, query, FcMatchPattern);
    FcDefaultSubstitute(query);
    FcResult result = FcResultNoMatch;
    // FcFalse turns trimming off. With it on, fonts that add no new characters to those ranked
    // before them would be left out, and the bold search could miss its face.
    FcFontSet* set = FcFontSort(config, query, FcFalse, nullptr, &result);
    if (set) {
        for (int i = 0; i < set->nfont; ++i) out.push_back(Describe(set->fonts[i]));
        FcFontSetDestroy(set);
    }
    FcPatternDestroy(query);
    return out;
}

// Medium weights still pass here; demibold and heavier do not, nor do italic and oblique faces.
bool Upright(const Candidate& c) { return c.slant == FC_SLANT_ROMAN && c.weight < FC_WEIGHT_DEMIBOLD; }

FontFaces FindFaces(FcConfig* config) {
    FontFaces faces;
    std::vector<Candidate> all = Sorted(config, "sans-serif:lang=ja");
    // Best: an upright proportional face that draws kana; then any face that draws kana.
    std::optional<Candidate> chosen;
    for (const Candidate& c : all)
        if (c.openable && c.face.coversKana && c.proportional && Upright(c)) { chosen = c; break; }
    if (!chosen)
        for (const Candidate& c : all)
            if (c.openable && c.face.coversKana) { chosen = c; break; }
    if (!chosen) {
        for (const Candidate& c : all)
            if (c.openable) { chosen = c; break; }
        Log::Error(std::string("Text: no installed font draws Japanese (checked for U+3042); Japanese texts will show "
                               "as boxes. Install fonts-ipafont-gothic or fonts-noto-cjk. Using ") +
                   (chosen ? chosen->face.file : std::string("nothing")));
    }
    // With no openable font at all both file names stay empty, and FontBook::Font then returns
    // null without trying to open anything.
    if (!chosen) return faces;
    faces.regular = chosen->face;
    faces.family = chosen->family;
    // Bold starts out equal to regular. If the search below leaves it so, FontBook::Font sees the
    // two are equal and sets the bold style itself.
    faces.bold = chosen->face;
    std::string boldPattern = chosen->family + ":weight=bold";
    for (const Candidate& c : Sorted(config, boldPattern.c_str())) {
        // Fonts of the requested family rank ahead of substitutes, so the first other family ends
        // the search rather than lending a bold of a different design.
        if (c.family != chosen->family) break;
        // The kana coverage must match the regular face, or bold Japanese text could lose
        // characters that regular text shows.
        if (c.openable && c.weight >= FC_WEIGHT_DEMIBOLD && c.slant == FC_SLANT_ROMAN &&
            c.face.coversKana == chosen->face.coversKana) {
            faces.bold = c.face;
            break;
        }
    }
    Log::Info("Text: font " + faces.regular.file + (faces.bold == faces.regular ? " (bold drawn emboldened)" : ", bold " + faces.bold.file));
    return faces;
}

// A configuration of our own, dropped after the look-up: fontconfig's shared one stays
// allocated for the whole process.
}  // namespace

FontFaces LookUpFontFaces() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) {
        Log::Error("Text: fontconfig could not start; texts cannot be drawn");
        return {};
    }
    FontFaces faces = FindFaces(config);
    FcConfigDestroy(config);
    return faces;
}

}  // namespace Platform
