/*
 * Switches pairs of objects to one language. Localize asks for the language once, so all pairs
 * agree.
 */
#include "app/localize/ObjectLocalizer.h"

#include "platform/scene/SceneObject.h"

namespace Ember {

// A pair may have one side only; in the other language nothing is shown in its place.
void ObjectLocalizerItem::ViewJP() const {
    if (obj_jp) obj_jp->SetActive(true);
    if (obj_en) obj_en->SetActive(false);
}

void ObjectLocalizerItem::ViewEN() const {
    if (obj_jp) obj_jp->SetActive(false);
    if (obj_en) obj_en->SetActive(true);
}

void ObjectLocalizer::Localize() {
    if (LangIsJP()) {
        ViewJP();
    } else {
        ViewEN();
    }
}

void ObjectLocalizer::ViewJP() {
    for (const ObjectLocalizerItem& item : items) item.ViewJP();
}

void ObjectLocalizer::ViewEN() {
    for (const ObjectLocalizerItem& item : items) item.ViewEN();
}

}  // namespace Ember
