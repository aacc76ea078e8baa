/*
 * Gives or takes a list of items entry by entry through each entry's ItemID, which SetMain binds
 * to the inventory beforehand.
 */
#include "core/groups/ItemAmountListGroup.h"

namespace EG {

void ItemAmountListGroup::SetMain(ItemMain* main) {
    for (ItemObtainGroup& group : groups) group.SetMain(main);
}

// Position decides the call: with three entries and obtainAgain off, the calls are Obtain,
// ObtainSilent, ObtainSilent.
void ItemAmountListGroup::ObtainAll() const {
    for (size_t i = 0; i < groups.size(); ++i) {
        const ItemObtainGroup& group = groups[i];
        if (obtainAgain)
            group.itemID.Obtain(group.amount, true);
        else if (i == 0)
            group.itemID.Obtain(group.amount, false);
        else
            group.itemID.ObtainSilent(group.amount);
    }
}

void ItemAmountListGroup::DiscardAll() const {
    for (const ItemObtainGroup& group : groups) group.itemID.Discard(group.amount);
}

std::vector<ItemID> ItemAmountListGroup::GetIDsList() const {
    std::vector<ItemID> ids;
    for (const ItemObtainGroup& group : groups) ids.push_back(group.itemID);
    return ids;
}

Ember::ItemDictionary ItemAmountListGroup::GetDictionary() const {
    Ember::ItemDictionary items;
    for (const ItemObtainGroup& group : groups) {
        // Find points at the stored amount, so adding through it updates the dictionary. Entries
        // Key 1, Coin 2, Key 3 give Key 4, Coin 2.
        if (int32_t* held = items.Find(group.itemID.GetID()))
            *held += group.amount;
        else
            items.Add(group.itemID.GetID(), group.amount);
    }
    return items;
}

}  // namespace EG
