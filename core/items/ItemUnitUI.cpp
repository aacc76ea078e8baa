/*
 * Builds a hidden marker object once and switches it on and off with the selection; before DoInit,
 * without a marker, both calls do nothing.
 */
#include "core/items/ItemUnitUI.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectClip.h"

namespace EG {

void ItemUnitUI::DoInit() {
    // A marker provided by content is kept, and none of the setup below is applied.
    if (selectObj) return;
    Platform::SceneObject* unit = GetObject();
    selectObj = unit->CreateChild("Select");
    selectObj->SetSiblingIndex(0);
    selectObj->hasRect = true;
    // Copied once, so a later resize of the unit does not reach the marker.
    selectObj->rectSize = unit->rectSize;
    auto* image = selectObj->AddComponent<Platform::Image>();
    image->picture = selectImg;
    // Keeps the marker from taking taps meant for the unit.
    image->hitTarget = false;
    selectObj->SetActive(false);
    if (!unit->GetComponent<Platform::RectClip>()) unit->AddComponent<Platform::RectClip>();
}

void ItemUnitUI::Select() {
    if (selectObj) selectObj->SetActive(true);
}

void ItemUnitUI::Deselect() {
    if (selectObj) selectObj->SetActive(false);
}

}  // namespace EG
