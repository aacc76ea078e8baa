/*
 * Looks up the item's ID in its CSV, keeps both languages' texts and fills them into their
 * objects, whichever of the two is being shown.
 */
#include "app/text/CSVLocalizeItem.h"

#include "app/text/CsvText.h"
#include "app/text/TextAsset.h"
#include "app/text/LanguageObjects.h"

namespace Ember {
using LanguageObjects::Fill;
using LanguageObjects::Switch;

void CSVLocalizeItem::PreviewInInspector() {
    // Without a csvFile the empty view makes both lookups return empty strings, which replace the
    // old texts.
    std::string_view text = csvFile ? std::string_view(csvFile->text) : std::string_view{};
    strJP = CsvText::Lookup(text, ID, CsvText::kJapaneseField);
    strEN = CsvText::Lookup(text, ID, CsvText::kEnglishField);
    PreviewTexts();
}

void CSVLocalizeItem::PreviewTexts() {
    Fill(jp, strJP);
    Fill(en, strEN);
}

void CSVLocalizeItem::ViewJP() {
    Switch(jp, en);
    PreviewTexts();
}

void CSVLocalizeItem::ViewEN() {
    Switch(en, jp);
    PreviewTexts();
}

}  // namespace Ember
