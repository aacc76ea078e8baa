#pragma once
// A text element: font size, colour, alignment, wrapping inside the rect, rich-text
// tags (<color=#rrggbb>, <b>, <size=N>) and letter-by-letter reveal.
#include <string>

#include "platform/ui/Graphic.h"

namespace Platform {

template <class T> class TypeBuilder;

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Text : public Graphic {
public:
    static void Describe(TypeBuilder<Text>& type);
    std::string text;
    float fontSize = 40;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    bool bold = false;
    bool richText = true;
    // Letters shown; -1 shows all. Tags do not count as letters.
    int visibleCharacters = -1;
    float lineSpacing = 1.0f;

    // Number of letters of the text without its tags (what visibleCharacters counts).
    int LetterCount() const;
};

}  // namespace Platform
