#pragma once
// Line breaking of a text's letters inside a width: lines break between words, and
// between any two Japanese letters except before closing punctuation, small kana and
// the prolonged sound mark, or after an opening bracket; a word longer than the line
// breaks between its letters; newlines always break. Spaces that a wrap leaves at
// the start or the end of a line do not show. Knows nothing of fonts: widths come
// from the caller, so that it runs without a window.
#include <functional>
#include <string>
#include <vector>

namespace Platform {

enum class LinePieceKind { Word, Space, Newline };

// Letters [first, last) of the text that stay together on one line, and their width.
struct LinePiece {
    LinePieceKind kind;
    int first, last;
    float width = 0;
};

// The width of the letters [first, last) of the text.
using LettersWidth = std::function<float(int first, int last)>;

// The lines of `letters` no wider than `limit` (wider only where one letter is): for
// each line its words and spaces in order, never a space at either end of a line
// that began at a wrap, never one at the end of any line. '\r' is left out.
std::vector<std::vector<LinePiece>> BreakLines(const std::u32string& letters, float limit, const LettersWidth& width);

}  // namespace Platform
