// Line breaking without fonts: every letter one unit wide, the Japanese ones two.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/LineBreaker.h"

using namespace Platform;

namespace {

// Checks BreakLines against a table of texts, limits and expected lines. Broken hands it a width
// function that counts units through IsKanaOrKanji, then joins the pieces of each line back into
// text with Utf8, so that a case can state its result as one plain string. A failed check is
// reported and the remaining cases still run.
bool IsKanaOrKanji(char32_t c) { return c >= 0x3000 && c <= 0x9FFF; }

std::string Utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Three bytes reach up to U+FFFF, which covers the texts here: あ (U+3042) becomes E3 81
        // 82.
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// The lines as "first|second", each line its letters with its spaces.
std::string Broken(const std::u32string& text, float limit) {
    const LettersWidth width = [&text](int first, int last) {
        float w = 0;
        // Signs such as 。 and 「 lie in the two-unit range too, while an ASCII bracket takes one
        // unit: "あい)" measures 5 and has to wrap at a limit of 4.
        for (int i = first; i < last; ++i) w += IsKanaOrKanji(text[i]) ? 2.0f : 1.0f;
        return w;
    };
    std::string out;
    for (const std::vector<LinePiece>& line : BreakLines(text, limit, width)) {
        std::string letters;
        for (const LinePiece& piece : line) {
            EXPECT_NE(piece.kind, LinePieceKind::Newline);
            // Comparing floats exactly works here because the widths are sums of small whole
            // numbers.
            EXPECT_EQ(piece.width, width(piece.first, piece.last));
            for (int i = piece.first; i < piece.last; ++i) letters += Utf8(text[i]);
        }
        out += letters + "|";
    }
    // Each line added a bar, so the one after the last line goes; an empty line still shows, as in
    // "ab||cd". There must be at least one line, because pop_back needs a string that is not
    // empty.
    out.pop_back();
    return out;
}

TEST(LineBreaker, BreaksAsEnglishAndJapaneseTextWants) {
    constexpr float kNoLimit = 1e30f;
    const struct {
        const char* what;
        std::u32string text;
        float limit;
        const char* lines;
    } cases[] = {
        {"between words", U"the quick brown fox", 10, "the quick|brown fox"},
        {"a word that just fits", U"ab cd", 5, "ab cd"},
        {"spaces at a wrap do not show", U"aaaa    bbbb", 5, "aaaa|bbbb"},
        {"trailing spaces do not show", U"ab  ", kNoLimit, "ab"},
        {"a newline always breaks", U"ab\ncd", kNoLimit, "ab|cd"},
        {"an empty line between newlines", U"ab\n\ncd", kNoLimit, "ab||cd"},
        {"spaces after a newline show", U"ab\n  cd", kNoLimit, "ab|  cd"},
        {"a carriage return is left out", U"ab\r\ncd", kNoLimit, "ab|cd"},
        {"a newline before a wrap", U"abc\ndef ghi", 7, "abc|def ghi"},
        {"a long word breaks between letters", U"abcdefgh", 3, "abc|def|gh"},
        {"a long word after a short one", U"a bcdefg", 4, "a|bcde|fg"},
        {"after a hyphen", U"well-known", 6, "well-|known"},
        {"between Japanese letters", U"あいうえお", 4, "あい|うえ|お"},
        {"no line starts with a full stop", U"あいう。", 6, "あい|う。"},
        {"nor with a small kana or the long mark", U"あいっーい", 6, "あ|いっー|い"},
        {"no line ends with an opening bracket", U"あ「いう」", 4, "あ|「い|う」"},
        {"English letters stay together beside Japanese", U"ABCあいう", 5, "ABCあ|いう"},
        {"a closing bracket stays with the letter before it", U"あい)", 4, "あ|い)"},
        {"a word longer than the line breaks anywhere", U"あいっーい", 4, "あ|いっ|ーい"},
        {"one letter wider than the line", U"あい", 1, "あ|い"},
        {"no wrap: one line", U"the quick brown fox", kNoLimit, "the quick brown fox"},
    };
    for (const auto& c : cases) EXPECT_EQ(Broken(c.text, c.limit), c.lines) << c.what;
}

}  // namespace
