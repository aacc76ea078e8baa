/*
 * Cuts the text into words, spaces and newlines, measures them and fills lines from left to right.
 * SplitPieces decides where a break is allowed, and LineFiller decides where one is needed. Pieces
 * are index ranges into the text, so the caller needs the same string to read the result.
 */
#include "platform/ui/LineBreaker.h"

#include <algorithm>

namespace Platform {
namespace {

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

// Whether letter i stays on the line of the word that ends just before it.
bool JoinsWord(const std::u32string& letters, int i) {
    const char32_t c = letters[i];
    // Needs i to be at least 1; SplitPieces calls this only when a piece already ends at i.
    const char32_t previous = letters[i - 1];
    if (NoLineStart(c) || NoLineEnd(previous)) return true;
    // A break is allowed after a hyphen: "well-known" becomes "well-" and "known".
    return !IsWide(c) && !IsWide(previous) && previous != '-';
}

std::vector<LinePiece> SplitPieces(const std::u32string& letters) {
    std::vector<LinePiece> pieces;
    for (int i = 0; i < static_cast<int>(letters.size()); ++i) {
        const char32_t c = letters[i];
        if (c == '\r') continue;
        if (c == '\n') {
            pieces.push_back({LinePieceKind::Newline, i, i + 1});
            continue;
        }
        const LinePieceKind kind = IsSpace(c) ? LinePieceKind::Space : LinePieceKind::Word;
        // A skipped '\r' leaves a gap in the indices, so the letters on its two sides never share
        // a piece.
        const bool follows = !pieces.empty() && pieces.back().kind == kind && pieces.back().last == i;
        if (follows && (kind == LinePieceKind::Space || JoinsWord(letters, i)))
            ++pieces.back().last;
        else
            pieces.push_back({kind, i, i + 1});
    }
    return pieces;
}

// Fills lines piece by piece.
class LineFiller {
public:
    LineFiller(float limit, const LettersWidth& width) : limit_(limit), width_(width) {}

    void Add(const LinePiece& p) {
        if (p.kind == LinePieceKind::Newline)
            NewLine(false);
        else if (p.kind == LinePieceKind::Space)
            AddSpace(p);
        else
            AddWord(p);
    }

    std::vector<std::vector<LinePiece>> Finish() {
        // NewLine trims the line it closes, which leaves the last line to be trimmed here.
        for (auto& line : lines_) TrimSpaces(line);
        return std::move(lines_);
    }

private:
    static void TrimSpaces(std::vector<LinePiece>& line) {
        while (!line.empty() && line.back().kind == LinePieceKind::Space) line.pop_back();
    }

    void Place(const LinePiece& p) {
        lines_.back().push_back(p);
        x_ += p.width;
    }

    void NewLine(bool soft) {
        TrimSpaces(lines_.back());
        lines_.emplace_back();
        x_ = 0;
        softBreak_ = soft;
    }

    void AddSpace(const LinePiece& p) {
        // Spaces that a wrap left at the start of a line do not show.
        if (!(softBreak_ && lines_.back().empty())) Place(p);
    }

    void AddWord(const LinePiece& p) {
        const std::vector<LinePiece>& line = lines_.back();
        const bool lineHasWord =
            std::any_of(line.begin(), line.end(), [](const LinePiece& q) { return q.kind == LinePieceKind::Word; });
        // Wraps only if the line already holds a word; behind mere spaces, the word stays on this
        // line. With limit 100 and x_ at 80, a word 30 wide moves down.
        if (x_ + p.width > limit_ && lineHasWord) NewLine(true);
        if (p.width <= limit_ - x_) {
            Place(p);
            return;
        }
        // A word longer than the line: break it between letters.
        int start = p.first;
        // Starts at the second letter, so each part keeps at least one letter even when that
        // letter is wider than the limit. With limit 100, an empty line and letters 30 wide, four
        // would take 120, so three are placed and the fourth opens the next line.
        for (int i = p.first + 1; i < p.last; ++i) {
            if (width_(start, i + 1) > limit_ - x_) {
                Place({LinePieceKind::Word, start, i, width_(start, i)});
                NewLine(true);
                start = i;
            }
        }
        Place({LinePieceKind::Word, start, p.last, width_(start, p.last)});
    }

    const float limit_;
    const LettersWidth& width_;
    // One empty line to begin with, so lines_.back() is valid from the first piece and empty text
    // gives one empty line.
    std::vector<std::vector<LinePiece>> lines_{1};
    float x_ = 0;
    bool softBreak_ = false;  // the current line began at a wrap, not at a newline
};

}  // namespace

std::vector<std::vector<LinePiece>> BreakLines(const std::u32string& letters, float limit, const LettersWidth& width) {
    std::vector<LinePiece> pieces = SplitPieces(letters);
    // Widths must be set before filling, since the filler adds them up in x_; newlines keep 0.
    for (LinePiece& p : pieces)
        if (p.kind != LinePieceKind::Newline) p.width = width(p.first, p.last);
    LineFiller filler(limit, width);
    for (const LinePiece& p : pieces) filler.Add(p);
    return filler.Finish();
}

}  // namespace Platform
