#include "app/text/TextDataLocalizerItem.h"

#include "app/text/ScriptableTextData.h"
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

void TextDataLocalizerItem::PreviewInInspector() {
    strJP = data ? data->GetTextJP(ID) : std::string{};
    strEN = data ? data->GetTextEN(ID) : std::string{};
    PreviewTexts();
}

void TextDataLocalizerItem::PreviewTexts() {
    if (!jp && textJP) jp = textJP->GetObject();
    if (!en && textEN) en = textEN->GetObject();
    Fill(jp, strJP);
    Fill(en, strEN);
}

void TextDataLocalizerItem::ViewJP() {
    Switch(jp, en);
    PreviewTexts();
}

void TextDataLocalizerItem::ViewEN() {
    Switch(en, jp);
    PreviewTexts();
}

}  // namespace Ember
