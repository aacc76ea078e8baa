/*
 * Paints a text element into a cached texture. Paint looks the element up by a key built from its
 * settings and calls Render only on a miss. Render cuts the text into letters tagged with their
 * rich-text run, breaks them into lines, places the lines in the box, draws them on a surface and
 * uploads that as a texture. Letter indexes into the whole text are the shared coordinate: line
 * pieces, segments and the reveal count all use them. EndFrame advances the frame counter that
 * Paint stamps on entries, so it must run once per drawn frame for old textures to go.
 */
#include "platform/sdl/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <vector>

#include "platform/sdl/FontBook.h"
#include "platform/ui/LineBreaker.h"
#include "platform/ui/RichText.h"

namespace Platform {
namespace {

constexpr long kKeepFrames = 90;       // unused textures live this many frames
// In pixels. A picture wider or higher than this gets no texture, so such a text shows nothing.
constexpr int kMaxTextureSide = 8192;

// One code point: `code` is what line breaking looks at, `utf8` the same letter's bytes for
// measuring and drawing, and `run` the index of its RichRun, which decides font and colour.
struct Letter {
    char32_t code;
    std::string utf8;
    int run;
};

// Splits the runs' UTF-8 into letters, numbered across all runs. The lead byte gives the length; a
// byte that is no valid lead becomes a letter of its own, so the loop always moves forward. For
// example E3 81 82 has length 3: E3 & 0F = 3, then (3 << 6) | 1 = C1, then (C1 << 6) | 2 = 3042.
std::vector<Letter> Decode(const std::vector<RichRun>& runs) {
    std::vector<Letter> letters;
    for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
        const std::string& s = runs[r].text;
        for (size_t i = 0; i < s.size();) {
            unsigned char c = static_cast<unsigned char>(s[i]);
            int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
            // A sequence cut off at the end of the run is shortened to the bytes there are, so the
            // loop below never reads past the string.
            if (i + length > s.size()) length = static_cast<int>(s.size() - i);
            char32_t code = length == 1 ? c : c & (0x7F >> length);
            for (int k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
            letters.push_back({code, s.substr(i, length), r});
            i += length;
        }
    }
    return letters;
}

// Letters of one run placed on a line.
struct Segment {
    int run;
    int first, last;
    float x;
};

// `width` and the segments' `x` are pixels from the line's own left edge. The three heights are
// maxima over the fonts used on the line, with `descent` kept as a positive number.
struct Line {
    std::vector<Segment> segments;
    float width = 0;
    int ascent = 0, descent = 0, skip = 0;
};

// Straight-alpha "over" of a rendered run onto the picture.
void Composite(SDL_Surface* dst, SDL_Surface* src, int dx, int dy) {
    // The loops read both surfaces as 32-bit ARGB, so a source in another format is converted
    // first. `dst` must already be ARGB8888 and locked by the caller.
    SDL_Surface* s = src->format->format == SDL_PIXELFORMAT_ARGB8888 ? src
                                                                      : SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        int ty = y + dy;
        if (ty < 0 || ty >= dst->h) continue;
        const auto* in = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(dst->pixels) + ty * dst->pitch);
        for (int x = 0; x < s->w; ++x) {
            int tx = x + dx;
            if (tx < 0 || tx >= dst->w) continue;
            std::uint32_t sp = in[x];
            std::uint32_t sa = sp >> 24;
            if (sa == 0) continue;
            std::uint32_t dp = out[tx];
            std::uint32_t da = dp >> 24;
            // An opaque source pixel or an untouched destination needs no blending, and copying
            // keeps the exact colour. Skipping sa == 0 above also means `oa` below is never zero.
            if (sa == 255 || da == 0) {
                out[tx] = sp;
                continue;
            }
            // Colours are not premultiplied, so the weighted sum is divided by the resulting
            // alpha. Half-opaque over half-opaque gives about 0.5 + 0.5 * 0.5 = 0.75.
            float fa = sa / 255.0f, fd = da / 255.0f * (1 - fa);
            float oa = fa + fd;
            auto channel = [&](int shift) {
                float v = (((sp >> shift) & 0xFF) * fa + ((dp >> shift) & 0xFF) * fd) / oa;
                return static_cast<std::uint32_t>(std::lround(v)) << shift;
            };
            out[tx] = (static_cast<std::uint32_t>(std::lround(oa * 255)) << 24) | channel(16) | channel(8) | channel(0);
        }
    }
    SDL_UnlockSurface(s);
    // Only the converted copy is freed here; `src` stays the caller's.
    if (s != src) SDL_FreeSurface(s);
}

// The text's letters in their styled runs, with the fonts that draw each run.
class ShapedText {
public:
    ShapedText(const Text& t, float pixelsPerUnit, FontBook& fonts)
        : fontSize_(t.fontSize), pixelsPerUnit_(pixelsPerUnit), fonts_(fonts) {
        Color base = t.color;
        base.a = 1;  // the element's alpha is applied when drawing, so fades reuse the texture
        // Plain text becomes a single run, so all later steps handle one form. Its size 0 means
        // "the element's own font size", which FontOf resolves.
        runs = t.richText ? RichText::Parse(t.text, base, t.bold) : std::vector<RichRun>{{t.text, base, t.bold, 0}};
        letters = Decode(runs);
    }

    // A run's size is in canvas units like the element's. It is scaled to whole pixels and kept at
    // 1 or more, so tiny text still asks for a real size. Callers check for null.
    TTF_Font* FontOf(int run) const {
        float units = runs[run].size > 0 ? runs[run].size : fontSize_;
        return fonts_.Font(std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit_))), runs[run].bold);
    }

    // The end of the letters from `first` (before `last`) that share its run.
    int RunEnd(int first, int last) const {
        int j = first;
        while (j < last && letters[j].run == letters[first].run) ++j;
        return j;
    }

    // Width of letters [first, last), one run at a time.
    float Width(int first, int last) const {
        float width = 0;
        for (int i = first; i < last;) {
            const int j = RunEnd(i, last);
            int w = 0, h = 0;
            // A stretch is measured as one string, as Draw renders it, so spacing between
            // neighbouring letters counts. A run without a font adds no width.
            if (TTF_Font* f = FontOf(letters[i].run)) TTF_SizeUTF8(f, Utf8(i, j).c_str(), &w, &h);
            width += static_cast<float>(w);
            i = j;
        }
        return width;
    }

    std::string Utf8(int first, int last) const {
        std::string s;
        for (int k = first; k < last; ++k) s += letters[k].utf8;
        return s;
    }

    std::u32string Codes() const {
        std::u32string codes;
        for (const Letter& letter : letters) codes += letter.code;
        return codes;
    }

    std::vector<RichRun> runs;
    std::vector<Letter> letters;

private:
    float fontSize_, pixelsPerUnit_;
    FontBook& fonts_;
};

// Each line's segments (one per run) and its height from the tallest font on it.
std::vector<Line> LayOutLines(const ShapedText& shaped, const std::vector<std::vector<LinePiece>>& lineParts,
                              TTF_Font* baseFont) {
    std::vector<Line> lines;
    for (const auto& parts : lineParts) {
        Line line;
        // Starting from the element's own font gives a line without letters a normal height.
        // SDL_ttf reports descent as a negative number, hence the sign change.
        line.ascent = TTF_FontAscent(baseFont);
        line.descent = -TTF_FontDescent(baseFont);
        line.skip = TTF_FontLineSkip(baseFont);
        float lx = 0;
        for (const LinePiece& p : parts) {
            for (int i = p.first; i < p.last;) {
                const int run = shaped.letters[i].run;
                const int j = shaped.RunEnd(i, p.last);
                if (TTF_Font* f = shaped.FontOf(run)) {
                    line.ascent = std::max(line.ascent, TTF_FontAscent(f));
                    line.descent = std::max(line.descent, -TTF_FontDescent(f));
                    line.skip = std::max(line.skip, TTF_FontLineSkip(f));
                }
                // A piece that carries on exactly where the last segment stopped, in the same run,
                // extends it: pieces [0,5) and [5,8) become one segment [0,8), drawn in one call.
                // A gap in the indexes or a new run starts a new segment at `lx`.
                if (!line.segments.empty() && line.segments.back().run == run && line.segments.back().last == i)
                    line.segments.back().last = j;
                else
                    line.segments.push_back({run, i, j, lx});
                lx += shaped.Width(i, j);
                i = j;
            }
        }
        line.width = lx;
        lines.push_back(line);
    }
    return lines;
}

// Where the lines sit in the box, and the size of the picture that holds them.
struct Placement {
    std::vector<float> lineX;  // each line's left edge in the box
    float minX = 1e30f, maxX = -1e30f;
    float top = 0;
    float spacing = 1;
    int width = 0, height = 0;
};

Placement Place(const std::vector<Line>& lines, const Text& t, int boxWidth, int boxHeight) {
    Placement place;
    const int column = static_cast<int>(t.align) % 3;  // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(t.align) / 3;     // 0 top, 1 middle, 2 bottom
    place.spacing = t.lineSpacing > 0 ? t.lineSpacing : 1;
    float blockHeight = 0;
    // Every line but the last counts its scaled line skip; the last counts only its glyph height,
    // so no spacing hangs below the block. Two lines with skip 30, ascent 22 and descent 6 make 30
    // + 28 = 58.
    for (size_t i = 0; i < lines.size(); ++i)
        blockHeight +=
            i + 1 < lines.size() ? lines[i].skip * place.spacing : static_cast<float>(lines[i].ascent + lines[i].descent);
    place.top = row == 0 ? 0 : row == 1 ? (boxHeight - blockHeight) / 2 : boxHeight - blockHeight;
    place.lineX.resize(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        float w = lines[i].width;
        place.lineX[i] = column == 0 ? 0 : column == 1 ? (boxWidth - w) / 2 : boxWidth - w;
        // Whole pixels, so that minX is whole too and Render's cast of it to int loses nothing.
        place.lineX[i] = std::round(place.lineX[i]);
        place.minX = std::min(place.minX, place.lineX[i]);
        place.maxX = std::max(place.maxX, place.lineX[i] + w);
    }
    place.width = static_cast<int>(std::ceil(place.maxX - place.minX)) + 2;  // a little room for overhanging glyphs
    place.height = static_cast<int>(std::ceil(blockHeight)) + 2;
    return place;
}

// Draws the first `visible` letters onto the picture; false when nothing was drawn.
bool Draw(SDL_Surface* picture, const ShapedText& shaped, const std::vector<Line>& lines, const Placement& place,
          int visible) {
    SDL_FillRect(picture, nullptr, 0);
    SDL_LockSurface(picture);
    bool drewSomething = false;
    float y = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        int baseline = static_cast<int>(std::lround(y)) + line.ascent;
        for (const Segment& seg : line.segments) {
            // `visible` is compared with indexes into the whole text, so line breaks do not
            // disturb the reveal: with 13 visible, a segment [10,16) shows 3 letters, and later
            // ones are skipped. Positions come from the full layout and stay put.
            int shown = std::min(seg.last, visible) - seg.first;
            if (shown <= 0) continue;
            std::string s = shaped.Utf8(seg.first, seg.first + shown);
            TTF_Font* font = shaped.FontOf(seg.run);
            if (!font || s.empty()) continue;
            const Color& c = shaped.runs[seg.run].color;
            auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
            SDL_Color color{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
            SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, s.c_str(), color);
            if (!rendered) continue;
            // The 1 added here and to dy is the picture's margin; Render takes it off the offsets
            // again.
            int dx = static_cast<int>(std::lround(place.lineX[i] - place.minX + seg.x)) + 1;
            // Runs of different sizes share a baseline: with a line ascent of 30, a font of ascent
            // 20 starts 10 pixels lower.
            int dy = baseline - TTF_FontAscent(font) + 1;
            Composite(picture, rendered, dx, dy);
            SDL_FreeSurface(rendered);
            drewSomething = true;
        }
        y += line.skip * place.spacing;
    }
    SDL_UnlockSurface(picture);
    return drewSomething;
}

// Alpha is left out because it is applied when drawing, so a fade keeps one texture. The reveal
// count is in, so each step of a reveal has its own entry. The text comes last, where separators
// inside it cannot be confused with the other fields.
std::string CacheKey(const Text& t, float pixelsPerUnit, int boxWidth, int boxHeight) {
    std::ostringstream key;
    key << std::lround(t.fontSize * pixelsPerUnit * 16) << '|' << static_cast<int>(t.align) << t.wrap << t.bold
        << t.richText << '|' << t.visibleCharacters << '|' << t.lineSpacing << '|' << t.color.r << ',' << t.color.g
        << ',' << t.color.b << '|' << (t.wrap ? boxWidth : 0) << 'x' << boxHeight << '|' << pixelsPerUnit << '|' << t.text;
    return key.str();
}

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, FontBook& fonts) : renderer_(renderer), fonts_(fonts) {}

// The textures belong to this object but the renderer does not, so the painter has to go before
// its renderer does.
TextPainter::~TextPainter() {
    for (auto& [key, entry] : cache_)
        if (entry.picture.texture) SDL_DestroyTexture(entry.picture.texture);
}

// Empty results are cached as well, so a text that cannot be drawn is not rendered anew each
// frame. The pointer stays valid until EndFrame drops the entry, since growing an unordered_map
// does not move its elements.
const TextPicture* TextPainter::Paint(const Text& text, float pixelsPerUnit, int boxWidth, int boxHeight) {
    if (text.text.empty() || text.visibleCharacters == 0 || pixelsPerUnit <= 0) return nullptr;
    std::string key = CacheKey(text, pixelsPerUnit, boxWidth, boxHeight);
    auto found = cache_.find(key);
    if (found == cache_.end()) found = cache_.emplace(key, Render(text, pixelsPerUnit, boxWidth, boxHeight)).first;
    found->second.lastUsed = frame_;
    return found->second.empty ? nullptr : &found->second.picture;
}

void TextPainter::EndFrame() {
    ++frame_;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // An entry last used in frame 0 survives frames 1 to 90 unused and goes at the end of
        // frame 90, when the counter reaches 91.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.picture.texture) SDL_DestroyTexture(it->second.picture.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

// Every early return hands back an entry marked empty; the mark is cleared only once a texture
// exists.
TextPainter::Entry TextPainter::Render(const Text& t, float pixelsPerUnit, int boxWidth, int boxHeight) {
    Entry entry;
    entry.empty = true;
    const ShapedText shaped(t, pixelsPerUnit, fonts_);
    if (shaped.letters.empty()) return entry;
    TTF_Font* baseFont = fonts_.Font(std::max(1, static_cast<int>(std::lround(t.fontSize * pixelsPerUnit))), t.bold);
    if (!baseFont) return entry;

    // Without wrapping the limit is so large that width never forces a break.
    const float limit = t.wrap && boxWidth > 0 ? static_cast<float>(boxWidth) : 1e30f;
    const LettersWidth width = [&shaped](int first, int last) { return shaped.Width(first, last); };
    const std::vector<Line> lines = LayOutLines(shaped, BreakLines(shaped.Codes(), limit, width), baseFont);
    const Placement place = Place(lines, t, boxWidth, boxHeight);
    // A size of 2 is the margin alone, so there is nothing to draw.
    if (place.width <= 2 || place.height <= 2 || place.width > kMaxTextureSide || place.height > kMaxTextureSide)
        return entry;

    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, place.width, place.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!picture) return entry;
    // A negative count means all letters; zero never gets here, as Paint returns first.
    const int visible = t.visibleCharacters < 0 ? static_cast<int>(shaped.letters.size()) : t.visibleCharacters;
    if (Draw(picture, shaped, lines, place, visible)) {
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, picture);
        if (texture) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            entry.picture = {texture, place.width, place.height, static_cast<int>(place.minX) - 1,
                             static_cast<int>(std::lround(place.top)) - 1};
            entry.empty = false;
            ++renders_;
        }
    }
    // The texture holds its own copy of the pixels, so the surface is freed whether or not one was
    // made.
    SDL_FreeSurface(picture);
    return entry;
}

}  // namespace Platform
