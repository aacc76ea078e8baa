/*
 * Shows and hides detail units by switching their objects active or inactive, ignoring null units.
 */
#include "core/items/ItemDetailUI.h"

#include "core/items/ItemDetailUnit.h"
#include "platform/scene/SceneObject.h"

namespace EG {

void ItemDetailUI::OpenDetail(const std::vector<ItemDetailUnit*>& allUnits, ItemDetailUnit* tgtUnit) {
    for (ItemDetailUnit* unit : allUnits)
        if (unit) unit->GetObject()->SetActive(false);
    // Must follow the loop: the target is normally in allUnits too and would be switched off
    // again.
    if (tgtUnit) tgtUnit->GetObject()->SetActive(true);
}

void ItemDetailUI::ShowDetail(ItemDetailUnit* tgtUnit) {
    if (tgtUnit) tgtUnit->GetObject()->SetActive(true);
}

void ItemDetailUI::HideDetail(ItemDetailUnit* tgtUnit) {
    if (tgtUnit) tgtUnit->GetObject()->SetActive(false);
}

}  // namespace EG
