/*
 * Paints a text element into one texture and keeps it for reuse. Paint builds a key from the
 * text's settings and looks it up; on a miss Render decodes the runs into letters, groups them
 * into pieces that stay together, wraps these into lines and draws each run's share of a line with
 * SDL_ttf onto one surface, which becomes the texture. The picture carries its offset from the
 * text box, so it can be placed later. Paint marks an entry with the current frame number;
 * EndFrame advances that number and drops entries long unused.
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
#include "platform/ui/RichText.h"

namespace Platform {
namespace {

constexpr long kKeepFrames = 90;       // unused textures live this many frames
constexpr int kMaxTextureSide = 8192;

// One character: its code decides where lines may break, its bytes go to SDL_ttf, and run is the
// index of the RichRun that gives its font and colour.
struct Letter {
    char32_t code;
    std::string utf8;
    int run;
};

// Splits UTF-8 by the lead byte. C3 A9 has length 2: 0xC3 & 0x1F is 3, then 3 << 6 | 0x29 gives
// 0xE9. A byte that starts no sequence becomes a letter of its own, and a sequence cut off by the
// end takes just the bytes left, so reading stays inside the string.
std::vector<Letter> Decode(const std::vector<RichRun>& runs) {
    std::vector<Letter> letters;
    for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
        const std::string& s = runs[r].text;
        for (size_t i = 0; i < s.size();) {
            unsigned char c = static_cast<unsigned char>(s[i]);
            int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
            if (i + length > s.size()) length = static_cast<int>(s.size() - i);
            char32_t code = length == 1 ? c : c & (0x7F >> length);
            for (int k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
            letters.push_back({code, s.substr(i, length), r});
            i += length;
        }
    }
    return letters;
}

bool IsWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Letters a line must not start with (closing punctuation, small kana, prolonged sound).
bool NoLineStart(char32_t c) {
    static const std::u32string kSet =
        U"、。，．・：；？！ー―…‥）」』】〕〉》｝］ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々〻"
        U",.!?:;)]}%";
    return kSet.find(c) != std::u32string::npos;
}

// Letters a line must not end with (opening brackets).
bool NoLineEnd(char32_t c) {
    static const std::u32string kSet = U"（「『【〔〈《｛［([{";
    return kSet.find(c) != std::u32string::npos;
}

bool IsSpace(char32_t c) { return c == ' ' || c == '\t'; }

enum class PieceKind { Word, Space, Newline };

// Letters [first, last) that stay on one line.
struct Piece {
    PieceKind kind;
    int first, last;
    float width = 0;
};

// Groups letters into the units that wrapping moves as a whole. "Go to 東京。" gives "Go", a space,
// "to", a space, "東" and "京。": wide letters stand alone, but the full stop must not start a line
// and so joins the letter before it. "well-known" splits after the hyphen.
std::vector<Piece> SplitPieces(const std::vector<Letter>& letters) {
    std::vector<Piece> pieces;
    for (int i = 0; i < static_cast<int>(letters.size()); ++i) {
        char32_t c = letters[i].code;
        // A dropped return leaves a gap in the indices; the tests of last == i keep a piece from
        // reaching across it.
        if (c == '\r') continue;
        if (c == '\n') {
            pieces.push_back({PieceKind::Newline, i, i + 1});
            continue;
        }
        if (IsSpace(c)) {
            if (!pieces.empty() && pieces.back().kind == PieceKind::Space && pieces.back().last == i) ++pieces.back().last;
            else pieces.push_back({PieceKind::Space, i, i + 1});
            continue;
        }
        bool joins = false;
        if (!pieces.empty() && pieces.back().kind == PieceKind::Word && pieces.back().last == i) {
            char32_t previous = letters[i - 1].code;
            if (NoLineStart(c) || NoLineEnd(previous)) joins = true;
            else if (!IsWide(c) && !IsWide(previous) && previous != '-') joins = true;
        }
        if (joins) ++pieces.back().last;
        else pieces.push_back({PieceKind::Word, i, i + 1});
    }
    return pieces;
}

// Letters of one run placed on a line.
struct Segment {
    int run;
    int first, last;
    float x;
};

struct Line {
    std::vector<Segment> segments;
    float width = 0;
    int ascent = 0, descent = 0, skip = 0;
};

// Straight-alpha "over" of a rendered run onto the picture.
void Composite(SDL_Surface* dst, SDL_Surface* src, int dx, int dy) {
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
            if (sa == 255 || da == 0) {
                out[tx] = sp;
                continue;
            }
            // Alpha 128 over 128 gives fa 0.50, fd 0.25 and oa 0.75, stored as 192. Dividing by oa
            // keeps the colour free of alpha; oa is above 0 because sa is not 0 here.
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
    if (s != src) SDL_FreeSurface(s);
}

// Alpha is left out, as Render sets it to 1, so a fading text keeps finding its texture. The text
// comes last, so a '|' inside it cannot pass for a separator.
std::string CacheKey(const Text& t, float pixelsPerUnit, int boxWidth, int boxHeight) {
    std::ostringstream key;
    key << std::lround(t.fontSize * pixelsPerUnit * 16) << '|' << static_cast<int>(t.align) << t.wrap << t.bold
        << t.richText << '|' << t.visibleCharacters << '|' << t.lineSpacing << '|' << t.color.r << ',' << t.color.g
        << ',' << t.color.b << '|' << (t.wrap ? boxWidth : 0) << 'x' << boxHeight << '|' << pixelsPerUnit << '|' << t.text;
    return key.str();
}

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, FontBook& fonts) : renderer_(renderer), fonts_(fonts) {}

TextPainter::~TextPainter() {
    for (auto& [key, entry] : cache_)
        if (entry.picture.texture) SDL_DestroyTexture(entry.picture.texture);
}

// Returns null when there is nothing to show. Otherwise the pointer leads into the cache entry, so
// it must be used before EndFrame can drop that entry.
const TextPicture* TextPainter::Paint(const Text& text, float pixelsPerUnit, int boxWidth, int boxHeight) {
    if (text.text.empty() || text.visibleCharacters == 0 || pixelsPerUnit <= 0) return nullptr;
    std::string key = CacheKey(text, pixelsPerUnit, boxWidth, boxHeight);
    auto found = cache_.find(key);
    // Empty results are cached too, so a text that cannot be rendered is not tried again every
    // frame.
    if (found == cache_.end()) found = cache_.emplace(key, Render(text, pixelsPerUnit, boxWidth, boxHeight)).first;
    found->second.lastUsed = frame_;
    return found->second.empty ? nullptr : &found->second.picture;
}

void TextPainter::EndFrame() {
    ++frame_;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // An entry last painted in frame 10 is still kept at 100 and goes when the counter reaches
        // 101.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.picture.texture) SDL_DestroyTexture(it->second.picture.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

TextPainter::Entry TextPainter::Render(const Text& t, float pixelsPerUnit, int boxWidth, int boxHeight) {
    Entry entry;
    entry.empty = true;
    Color base = t.color;
    base.a = 1;  // the element's alpha is applied when drawing, so fades reuse the texture
    std::vector<RichRun> runs = t.richText ? RichText::Parse(t.text, base, t.bold)
                                           : std::vector<RichRun>{{t.text, base, t.bold, 0}};
    std::vector<Letter> letters = Decode(runs);
    if (letters.empty()) return entry;

    auto fontOf = [&](int run) {
        // A run size of 0 means the element's own size. 24 units at 1.5 pixels per unit ask for
        // size 36; the max keeps a tiny scale from asking for size 0.
        float units = runs[run].size > 0 ? runs[run].size : t.fontSize;
        return fonts_.Font(std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit))), runs[run].bold);
    };
    TTF_Font* baseFont = fonts_.Font(std::max(1, static_cast<int>(std::lround(t.fontSize * pixelsPerUnit))), t.bold);
    if (!baseFont) return entry;
    // Letters of one run are measured as one string, so kerning between them counts; adding up
    // single letters could give another width.
    auto measure = [&](int first, int last) {
        // Width of letters [first, last), one run at a time.
        float width = 0;
        for (int i = first; i < last;) {
            int j = i;
            std::string s;
            while (j < last && letters[j].run == letters[i].run) s += letters[j++].utf8;
            int w = 0, h = 0;
            if (TTF_Font* f = fontOf(letters[i].run)) TTF_SizeUTF8(f, s.c_str(), &w, &h);
            width += static_cast<float>(w);
            i = j;
        }
        return width;
    };

    // Break into lines.
    std::vector<Piece> pieces = SplitPieces(letters);
    for (Piece& p : pieces)
        if (p.kind != PieceKind::Newline) p.width = measure(p.first, p.last);
    const float limit = t.wrap && boxWidth > 0 ? static_cast<float>(boxWidth) : 1e30f;
    std::vector<std::vector<Piece>> lineParts(1);
    float x = 0;
    bool softBreak = false;  // the current line began at a wrap, not at a newline
    auto place = [&](const Piece& p) {
        lineParts.back().push_back(p);
        x += p.width;
    };
    // Trailing spaces go before the line is closed, or they would shift centred and right-aligned
    // text.
    auto newLine = [&](bool soft) {
        while (!lineParts.back().empty() && lineParts.back().back().kind == PieceKind::Space) lineParts.back().pop_back();
        lineParts.emplace_back();
        x = 0;
        softBreak = soft;
    };
    for (const Piece& p : pieces) {
        if (p.kind == PieceKind::Newline) {
            newLine(false);
        } else if (p.kind == PieceKind::Space) {
            // Spaces that a wrap left at the start of a line do not show.
            if (!(softBreak && lineParts.back().empty())) place(p);
        } else {
            bool lineHasWord = std::any_of(lineParts.back().begin(), lineParts.back().end(),
                                           [](const Piece& q) { return q.kind == PieceKind::Word; });
            // Wraps only if the line already holds a word; otherwise a word wider than the limit
            // would leave an empty line above it. With limit 100 and x at 80, a word 30 wide moves
            // down, x becomes 0 and it fits.
            if (x + p.width > limit && lineHasWord) newLine(true);
            if (p.width <= limit - x) {
                place(p);
                continue;
            }
            // A word longer than the line: break it between letters.
            int start = p.first;
            // Starting at the second letter puts at least one on each line, even one wider than
            // the limit. Five letters of 40 with a limit of 100 come out as 2, 2 and 1.
            for (int i = p.first + 1; i < p.last; ++i) {
                if (measure(start, i + 1) > limit - x) {
                    place({PieceKind::Word, start, i, measure(start, i)});
                    newLine(true);
                    start = i;
                }
            }
            place({PieceKind::Word, start, p.last, measure(start, p.last)});
        }
    }

    // Line metrics and segments.
    std::vector<Line> lines;
    for (auto& parts : lineParts) {
        while (!parts.empty() && parts.back().kind == PieceKind::Space) parts.pop_back();
        Line line;
        // Starts from the base font, so a line without letters keeps its height; larger runs raise
        // the values. SDL_ttf gives the descent as a negative number, hence the sign.
        line.ascent = TTF_FontAscent(baseFont);
        line.descent = -TTF_FontDescent(baseFont);
        line.skip = TTF_FontLineSkip(baseFont);
        float lx = 0;
        for (const Piece& p : parts) {
            for (int i = p.first; i < p.last;) {
                int j = i;
                while (j < p.last && letters[j].run == letters[i].run) ++j;
                if (TTF_Font* f = fontOf(letters[i].run)) {
                    line.ascent = std::max(line.ascent, TTF_FontAscent(f));
                    line.descent = std::max(line.descent, -TTF_FontDescent(f));
                    line.skip = std::max(line.skip, TTF_FontLineSkip(f));
                }
                // Neighbouring pieces of one run merge, so "Go to" is drawn with one call instead
                // of three.
                if (!line.segments.empty() && line.segments.back().run == letters[i].run && line.segments.back().last == i)
                    line.segments.back().last = j;
                else
                    line.segments.push_back({letters[i].run, i, j, lx});
                lx += measure(i, j);
                i = j;
            }
        }
        line.width = lx;
        lines.push_back(line);
    }

    // Placement in the box.
    int column = static_cast<int>(t.align) % 3;  // 0 left, 1 centre, 2 right
    int row = static_cast<int>(t.align) / 3;     // 0 top, 1 middle, 2 bottom
    float spacing = t.lineSpacing > 0 ? t.lineSpacing : 1;
    float blockHeight = 0;
    // The last line counts its ascent and descent instead of its skip, so no gap below it pushes
    // the block up. Three lines with skip 30, ascent 20 and descent 6 at spacing 1 make 30 + 30 +
    // 26 = 86.
    for (size_t i = 0; i < lines.size(); ++i)
        blockHeight += i + 1 < lines.size() ? lines[i].skip * spacing : static_cast<float>(lines[i].ascent + lines[i].descent);
    // Can be negative: a block of 86 centred in a box of 60 starts at -13 and spills over evenly.
    float top = row == 0 ? 0 : row == 1 ? (boxHeight - blockHeight) / 2 : boxHeight - blockHeight;
    std::vector<float> lineX(lines.size());
    float minX = 1e30f, maxX = -1e30f;
    for (size_t i = 0; i < lines.size(); ++i) {
        float w = lines[i].width;
        lineX[i] = column == 0 ? 0 : column == 1 ? (boxWidth - w) / 2 : boxWidth - w;
        lineX[i] = std::round(lineX[i]);
        minX = std::min(minX, lineX[i]);
        maxX = std::max(maxX, lineX[i] + w);
    }
    // The 2 is one pixel on each side: drawing below shifts by 1, and the stored offset takes 1
    // off to match.
    int width = static_cast<int>(std::ceil(maxX - minX)) + 2;  // a little room for overhanging glyphs
    int height = static_cast<int>(std::ceil(blockHeight)) + 2;
    if (width <= 2 || height <= 2 || width > kMaxTextureSide || height > kMaxTextureSide) return entry;

    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!picture) return entry;
    SDL_FillRect(picture, nullptr, 0);
    SDL_LockSurface(picture);
    // Counts from the first letter, spaces and newlines included; a negative value shows
    // everything. The layout above used the full text, so letters revealed one by one do not move.
    const int visible = t.visibleCharacters < 0 ? static_cast<int>(letters.size()) : t.visibleCharacters;
    bool drewSomething = false;
    float y = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        int baseline = static_cast<int>(std::lround(y)) + line.ascent;
        for (const Segment& seg : line.segments) {
            // For a segment from 5 to 12 with 8 visible, 3 letters are drawn; a segment wholly
            // past the limit gives 0 or less and is skipped.
            int shown = std::min(seg.last, visible) - seg.first;
            if (shown <= 0) continue;
            std::string s;
            for (int k = seg.first; k < seg.first + shown; ++k) s += letters[k].utf8;
            TTF_Font* font = fontOf(seg.run);
            if (!font || s.empty()) continue;
            const Color& c = runs[seg.run].color;
            auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
            SDL_Color color{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
            SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, s.c_str(), color);
            if (!rendered) continue;
            int dx = static_cast<int>(std::lround(lineX[i] - minX + seg.x)) + 1;
            // Lowers smaller letters to the shared baseline: with a line ascent of 40 and a font
            // ascent of 20 they start 20 pixels down, plus the margin.
            int dy = baseline - TTF_FontAscent(font) + 1;
            Composite(picture, rendered, dx, dy);
            SDL_FreeSurface(rendered);
            drewSomething = true;
        }
        y += line.skip * spacing;
    }
    SDL_UnlockSurface(picture);
    if (drewSomething) {
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, picture);
        if (texture) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            entry.picture = {texture, width, height, static_cast<int>(minX) - 1, static_cast<int>(std::lround(top)) - 1};
            entry.empty = false;
            ++renders_;
        }
    }
    // The texture has its own copy of the pixels, so the surface is freed whether or not one was
    // made.
    SDL_FreeSurface(picture);
    return entry;
}

}  // namespace Platform
