#pragma once
// One item with an amount, as content lists items to obtain, discard or start
// with (entries of ItemAmountListGroup).
#include "core/items/ItemID.h"

namespace EG {

struct ItemObtainGroup {
    static void Describe(Platform::TypeBuilder<ItemObtainGroup>& type);

    ItemObtainGroup() = default;
    explicit ItemObtainGroup(ItemIDType idType) : itemID({}, idType) {}
    ItemObtainGroup(std::string ID, int amount) : itemID(std::move(ID), ItemIDType::R), amount(amount) {}

    void SetMain(ItemMain* main) { itemID.SetMain(main); }
    const ItemID& GetItemID() const { return itemID; }
    int GetAmount() const { return amount; }

    ItemID itemID;
    int amount = 1;
};

}  // namespace EG
