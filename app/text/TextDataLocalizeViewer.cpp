/*
 * Localising reloads every item from its table before showing one language; ViewJP and ViewEN on
 * their own reuse the texts the items already hold.
 */
#include "app/text/TextDataLocalizeViewer.h"

namespace Ember {

void TextDataLocalizeViewer::Localize() {
    bool japanese = LangIsJP();
    for (TextDataLocalizerItem& item : items) item.PreviewInInspector();
    japanese ? ViewJP() : ViewEN();
}

void TextDataLocalizeViewer::ViewJP() {
    for (TextDataLocalizerItem& item : items) item.ViewJP();
}

void TextDataLocalizeViewer::ViewEN() {
    for (TextDataLocalizerItem& item : items) item.ViewEN();
}

}  // namespace Ember
