/*
 * Applies the after-use effect of one item to the inventory.
 */
#include "core/groups/ItemUseGroup.h"

#include "core/items/ItemMain.h"

namespace EG {

void ItemUseGroup::SetMain(ItemMain* main) {
    iMain = main;
    itemID.SetMain(main);
}

void ItemUseGroup::UseItem() const {
    // The store given to SetMain wins over the one the item reference finds.
    ItemMain* main = iMain ? iMain : itemID.GetMain();
    if (!main) return;
    switch (postUseAction) {
        case UseItemType::Discard: main->Discard(itemID.GetID(), amount); break;
        // Clears the current selection, whatever itemID and amount say.
        case UseItemType::Deselect: main->Deselect(); break;
        case UseItemType::None: break;
    }
}

}  // namespace EG
