#pragma once
// A list of items with amounts that content gives to obtain or discard together
// (item gimmicks, presets, the inventory's starting items). Obtaining plays one
// obtain sound however many items are given.
#include <string>
#include <vector>

#include "app/save/SaveGraph.h"
#include "core/groups/ItemObtainGroup.h"

namespace EG {

struct ItemAmountListGroup {
    static void Describe(Platform::TypeBuilder<ItemAmountListGroup>& type);

    ItemAmountListGroup() = default;
    explicit ItemAmountListGroup(std::string label) : labelText(std::move(label)) {}

    void SetMain(ItemMain* main);
    // With obtainAgain every entry comes back as a repeated obtain; otherwise the
    // first is obtained normally (its sound plays) and the rest silently.
    void ObtainAll() const;
    void DiscardAll() const;
    std::vector<ItemID> GetIDsList() const;
    // Item id to amount in list order; an id listed again adds its amount to the first entry.
    Ember::ItemDictionary GetDictionary() const;
    bool HasGroup() const { return !groups.empty(); }
    bool SetObtainAgain(bool value) { return obtainAgain = value; }
    bool IsObtainAgain() const { return obtainAgain; }

    std::vector<ItemObtainGroup> groups;
    std::string labelText = "Item List";
    bool obtainAgain = false;
};

}  // namespace EG
