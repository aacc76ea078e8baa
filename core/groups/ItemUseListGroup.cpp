/*
 * Checks the selected item against the accepted ones and runs the after-use effect of those that
 * match.
 */
#include "core/groups/ItemUseListGroup.h"

namespace EG {

void ItemUseListGroup::SetMain(ItemMain* main) {
    iMain = main;
    for (ItemUseGroup& group : groups) group.SetMain(main);
}

bool ItemUseListGroup::SelectIsMatchAndUse() const {
    if (groups.empty()) return true;
    // Once set it stays set, so a later entry that does not match cannot undo an earlier success.
    bool matched = false;
    for (const ItemUseGroup& group : groups) {
        // Asked before each entry: an earlier use may have changed the selection.
        if (group.GetItemID().SelectIsMatch()) {
            group.UseItem();
            matched = true;
        }
    }
    return matched;
}

// Runs each entry's effect without looking at the selection.
void ItemUseListGroup::UseAll() const {
    for (const ItemUseGroup& group : groups) group.UseItem();
}

std::vector<ItemID> ItemUseListGroup::GetIDsList() const {
    std::vector<ItemID> ids;
    for (const ItemUseGroup& group : groups) ids.push_back(group.GetItemID());
    return ids;
}

}  // namespace EG
