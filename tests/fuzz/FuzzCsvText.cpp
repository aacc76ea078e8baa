// Fuzzes the CSV text reader of the localisers: lines never hold a line end, a line
// has one field more than it has commas, and every id and looked-up field is one of
// the fields read.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/text/CsvText.h"

namespace {
void Require(bool condition) {
    if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> firstFields;
    for (std::string_view line : Ember::CsvText::SplitLines(text)) {
        Require(line.find_first_of("\r\n") == std::string_view::npos);
        const auto fields = Ember::CsvText::SplitFields(line);
        Require(fields.size() == static_cast<size_t>(std::count(line.begin(), line.end(), ',')) + 1);
        firstFields.push_back(fields[0]);
    }
    for (const std::string& id : Ember::CsvText::IDs(text)) {
        Require(!id.empty());
        Require(std::find(firstFields.begin(), firstFields.end(), id) != firstFields.end());
        const std::string english = Ember::CsvText::Lookup(text, id, Ember::CsvText::kEnglishField);
        Require(english.find_first_of("\r\n,") == std::string::npos);
    }
    return 0;
}
