#include "app/text/CSVLocalizeItem.h"

#include "app/text/CsvText.h"
#include "app/text/TextAsset.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace Ember {
namespace {
void Fill(Platform::SceneObject* object, const std::string& text) {
    if (!object) return;
    if (auto* shown = object->GetComponent<Platform::Text>()) shown->text = text;
}
void Switch(Platform::SceneObject* on, Platform::SceneObject* off) {
    if (off) off->SetActive(false);
    if (on) on->SetActive(true);
}
}  // namespace

void CSVLocalizeItem::PreviewInInspector() {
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
