#pragma once
// Rich-text tags of text elements: <color=#rrggbb>...</color>, <b>...</b>, <size=N>...</size>.
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Math.h"

namespace Platform {

struct RichRun {
    std::string text;   // UTF-8
    Color color;
    bool bold = false;
    float size = 0;     // 0: the element's size
};

class RichText {
public:
    // Splits text into runs of one style; unknown or broken tags stay as plain text.
    static std::vector<RichRun> Parse(std::string_view text, Color baseColor, bool baseBold);
    static std::string StripTags(std::string_view text);
    // Letters (code points) of UTF-8 text.
    static int CountLetters(std::string_view utf8);
    // The first `letters` code points of UTF-8 text.
    static std::string_view FirstLetters(std::string_view utf8, int letters);
};

}  // namespace Platform
