/*
 * Splits tagged text into runs of one style and counts or cuts UTF-8 text by code points. Parse
 * keeps a stack of styles: an opening tag pushes a changed copy of the top, a closing tag pops it,
 * and the text gathered so far is emitted before either happens. StripTags reuses Parse and joins
 * the runs, so both agree on what counts as a tag.
 */
#include "platform/ui/RichText.h"

#include <cstdlib>

namespace Platform {
namespace {

struct Style {
    Color color;
    bool bold;
    float size;
};

bool ParseHexColor(std::string_view hex, Color& out) {
    if (hex.empty() || hex.front() != '#') return false;
    hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    // Alpha starts at 1, so six digits give an opaque colour: "#ff8000" becomes 1, 0.502, 0, 1.
    float parts[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        char buf[3] = {hex[i * 2], hex[i * 2 + 1], 0};
        char* end = nullptr;
        long v = std::strtol(buf, &end, 16);
        // strtol stops at the first character it can't read, so the pair counts only if both were
        // used. out is still untouched here, and the caller treats the tag as plain text.
        if (end != buf + 2) return false;
        parts[i] = static_cast<float>(v) / 255.0f;
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

// In UTF-8 the bytes after a character's first have the form 10xxxxxx, so counting the others
// counts code points.
bool IsContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::vector<RichRun> RichText::Parse(std::string_view text, Color baseColor, bool baseBold) {
    std::vector<RichRun> runs;
    // The bottom entry is the base style and is never popped, so stack.back() is valid throughout.
    std::vector<Style> stack{{baseColor, baseBold, 0}};
    std::string current;
    // Must run before the stack changes, because the run takes its style from the top entry. Empty
    // text makes no run, so adjacent tags leave no gaps in the result.
    auto flush = [&] {
        if (current.empty()) return;
        const Style& s = stack.back();
        runs.push_back({std::move(current), s.color, s.bold, s.size});
        current.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                // Starting from the current style lets tags nest: <b> inside a colour keeps the
                // colour.
                Style next = stack.back();
                bool known = true;
                bool closing = false;
                if (tag == "b") {
                    next.bold = true;
                } else if (tag.rfind("color=", 0) == 0) {
                    known = ParseHexColor(tag.substr(6), next.color);
                } else if (tag.rfind("size=", 0) == 0) {
                    std::string number(tag.substr(5));
                    char* end = nullptr;
                    float size = std::strtof(number.c_str(), &end);
                    known = end != number.c_str() && size > 0;
                    next.size = size;
                } else if (tag == "/b" || tag == "/color" || tag == "/size") {
                    closing = true;
                } else {
                    known = false;
                }
                if (known) {
                    flush();
                    if (closing) {
                        // With no tag open, a stray closing tag is dropped from the text and the
                        // base style stays.
                        if (stack.size() > 1) stack.pop_back();
                    } else {
                        stack.push_back(next);
                    }
                    i = close + 1;
                    continue;
                }
            }
        }
        // A '<' that opens no known tag is copied alone and scanning resumes right after it. In "a
        // < <b>x" the first '<' stays as text and <b> is still found.
        current.push_back(text[i]);
        ++i;
    }
    flush();
    return runs;
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (const RichRun& run : Parse(text, {}, false)) out += run.text;
    return out;
}

int RichText::CountLetters(std::string_view utf8) {
    int count = 0;
    for (unsigned char c : utf8)
        if (!IsContinuationByte(c)) ++count;
    return count;
}

// Cuts at the first byte of the letter after the last one wanted, so no character is split: 2
// letters of "né!" are 3 bytes. A negative count returns everything, as does one beyond the
// length. The result is a view into the caller's text.
std::string_view RichText::FirstLetters(std::string_view utf8, int letters) {
    if (letters < 0) return utf8;
    int seen = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        if (!IsContinuationByte(static_cast<unsigned char>(utf8[i]))) {
            if (seen == letters) return utf8.substr(0, i);
            ++seen;
        }
    }
    return utf8;
}

}  // namespace Platform
