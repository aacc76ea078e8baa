/*
 * Shows held items by switching their objects on and off; amounts are ignored.
 */
#include "core/items/DefaultItemListUI.h"

#include "core/items/ItemUnit.h"
#include "platform/scene/SceneObject.h"

namespace EG {

void DefaultItemListUI::ShowInitItem(const std::vector<ItemUnit*>& allUnits, const ItemUnitAmounts& iniUnits) {
    // Everything is switched off before the held items are switched on. In the reverse order the
    // held items would end up hidden too.
    for (ItemUnit* unit : allUnits)
        if (unit) unit->GetObject()->SetActive(false);
    for (const auto& [unit, amount] : iniUnits)
        if (unit) unit->GetObject()->SetActive(true);
}

void DefaultItemListUI::ShowUnit(ItemUnit* unit, bool) {
    if (unit) unit->GetObject()->SetActive(true);
}

void DefaultItemListUI::HideUnit(ItemUnit* unit) {
    if (unit) unit->GetObject()->SetActive(false);
}

}  // namespace EG
