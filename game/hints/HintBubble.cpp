/*
 * Fills a bubble's text or picture and turns its frame, passing over parts that are not set.
 */
#include "game/hints/HintBubble.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quince {

void HintBubble::SetText(const std::string& str) {
    if (!message) return;
    message->text = str;
    message->GetObject()->SetActive(true);
}

void HintBubble::HideText() {
    if (message) message->GetObject()->SetActive(false);
}

// The text stays as it is, so a picture page needs HideText as well, as HintUnitUI::MakeBubble
// does.
void HintBubble::SetImage(const std::string& spr) {
    if (!image) return;
    if (auto* picture = image->GetComponent<Platform::Image>()) picture->picture = spr;
    image->SetActive(true);
    if (imageMask) imageMask->SetActive(true);
}

void HintBubble::TurnPanel(float degrees) {
    for (Platform::SceneObject* part : {panel, panelBg, imageMask, image})
        if (part) part->localEuler = {0, degrees, 0};
}

}  // namespace Quince
