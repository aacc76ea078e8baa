/*
 * Only PreviewInInspector reads the table; the view methods refill from the stored strings. It
 * should run before them, since it also settles jp and en, which Switch needs.
 */
#include "app/text/TextDataLocalizerItem.h"

#include "app/text/ScriptableTextData.h"
#include "app/text/LanguageObjects.h"

namespace Ember {
using LanguageObjects::Fill;
using LanguageObjects::Switch;

void TextDataLocalizerItem::PreviewInInspector() {
    strJP = data ? data->GetTextJP(ID) : std::string{};
    strEN = data ? data->GetTextEN(ID) : std::string{};
    PreviewTexts();
}

void TextDataLocalizerItem::PreviewTexts() {
    // An object set by content wins; one taken from the text component is kept for later calls.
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
