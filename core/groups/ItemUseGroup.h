#pragma once
// An item that may be used (the selected item that a gimmick accepts) and what
// happens to it when it is used.
#include "core/groups/FlagInputType.h"
#include "core/items/ItemID.h"

namespace EG {

struct ItemUseGroup {
    static void Describe(Platform::TypeBuilder<ItemUseGroup>& type);

    ItemUseGroup() = default;
    explicit ItemUseGroup(ItemIDType idType) : itemID({}, idType) {}

    void SetMain(ItemMain* main);
    const ItemID& GetItemID() const { return itemID; }
    int GetAmount() const { return amount; }
    UseItemType GetPostUseAction() const { return postUseAction; }
    void UseItem() const;

    ItemID itemID;
    int amount = 1;
    UseItemType postUseAction = UseItemType::None;

private:
    ItemMain* iMain = nullptr;
};

}  // namespace EG
