/*
 * Rereads every item's texts before switching language, because the items' own view methods only
 * fill in the strings they already hold.
 */
#include "app/text/CSVLocalizeViewer.h"

namespace Ember {

void CSVLocalizeViewer::Localize() {
    bool japanese = LangIsJP();
    for (CSVLocalizeItem& item : items) item.PreviewInInspector();
    japanese ? ViewJP() : ViewEN();
}

void CSVLocalizeViewer::ViewJP() {
    for (CSVLocalizeItem& item : items) item.ViewJP();
}

void CSVLocalizeViewer::ViewEN() {
    for (CSVLocalizeItem& item : items) item.ViewEN();
}

}  // namespace Ember
