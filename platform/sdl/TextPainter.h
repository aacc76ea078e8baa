#pragma once
// Turns text elements into textures: rich-text runs, line breaking inside the box
// (BreakLines: between words, and between any two Japanese letters except before
// closing punctuation), alignment and letter reveal. The lines are laid out for the
// whole text, so revealing letters never moves the ones already shown. Textures are
// cached by everything that changes them and dropped when unused for a while.
#include <list>
#include <string>
#include <unordered_map>

#include "platform/ui/Text.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Platform {

class FontBook;

// A painted text: its texture and where it sits in the element's box.
struct TextPicture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;     // pixels
    int offsetX = 0, offsetY = 0;  // its top-left from the box's top-left, pixels (y down)
};

class TextPainter {
public:
    TextPainter(SDL_Renderer* renderer, FontBook& fonts);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // The element drawn with `pixelsPerUnit` pixels per canvas unit in a box of the given
    // pixel size; null when nothing shows (empty text, nothing revealed, no font).
    const TextPicture* Paint(const Text& text, float pixelsPerUnit, int boxWidth, int boxHeight);
    // Drops the textures not used during the last few frames; once per drawn frame.
    void EndFrame();

    int RenderCount() const { return renders_; }  // textures made so far
    int CachedCount() const { return static_cast<int>(cache_.size()); }

private:
    struct Entry {
        TextPicture picture;
        long lastUsed = 0;
        bool empty = false;
    };
    Entry Render(const Text& text, float pixelsPerUnit, int boxWidth, int boxHeight);

    SDL_Renderer* renderer_;
    FontBook& fonts_;
    std::unordered_map<std::string, Entry> cache_;
    long frame_ = 0;
    int renders_ = 0;
};

}  // namespace Platform
