/*
 * Cuts CSV text into lines and comma-separated fields and finds texts by the id in the first
 * field; the split results are views, so the source text must outlive them.
 */
#include "app/text/CsvText.h"

namespace Ember {

std::vector<std::string_view> CsvText::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        // Takes "\r\n" as one break; otherwise each would add an empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Keeps a last line without a break, while a final break adds no empty line.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string_view> CsvText::SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (size_t comma = line.find(','); comma != std::string_view::npos; comma = line.find(',', start)) {
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    // Runs even for an empty line, so there is at least one field and callers may read index 0.
    fields.push_back(line.substr(start));
    return fields;
}

std::string CsvText::Lookup(std::string_view text, std::string_view id, int field) {
    std::string found;
    for (std::string_view line : SplitLines(text)) {
        std::vector<std::string_view> fields = SplitFields(line);
        if (fields[0] != id) continue;
        // No early exit: the last line with the id wins, even when it lacks the field and gives an
        // empty string.
        found = field >= 0 && field < static_cast<int>(fields.size()) ? std::string(fields[field]) : std::string{};
    }
    return found;
}

std::vector<std::string> CsvText::IDs(std::string_view text) {
    std::vector<std::string> ids;
    for (std::string_view line : SplitLines(text)) {
        std::string_view id = SplitFields(line)[0];
        if (!id.empty()) ids.emplace_back(id);
    }
    return ids;
}

}  // namespace Ember
