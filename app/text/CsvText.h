#pragma once
// The comma-separated text of CSV localisers, cut into lines and fields; the
// localisers and the content checks read tables through it.
#include <string>
#include <string_view>
#include <vector>

namespace Ember {

// Lines are cut at "\n", "\r" or "\r\n", fields at every comma, with no quoting and
// no trimming; field 0 is the id, field 1 the Japanese and field 2 the English text.
class CsvText {
public:
    static constexpr int kJapaneseField = 1;
    static constexpr int kEnglishField = 2;

    // A line end at the very end makes no extra empty line; an empty text has no lines.
    static std::vector<std::string_view> SplitLines(std::string_view text);
    static std::vector<std::string_view> SplitFields(std::string_view line);
    // The field of the last line whose field 0 is the id; empty when there is none.
    static std::string Lookup(std::string_view text, std::string_view id, int field);
    // The non-empty first fields, in line order.
    static std::vector<std::string> IDs(std::string_view text);
};

}  // namespace Ember
