#pragma once
// The item list screen, on the object of ItemMain: the inventory tells it which
// items appear, grow, shrink and leave; it decides how they are shown.
#include <cstdint>
#include <vector>

#include "app/save/Dictionary.h"
#include "core/main/BaseEscGameInitTarget.h"

namespace EG {

class ItemUnit;

// Held item unit to amount, in the inventory's order.
using ItemUnitAmounts = Ember::Dictionary<ItemUnit*, int32_t>;

class BaseItemListUI : public BaseEscGameInitTarget {
public:
    virtual void ShowInitItem(const std::vector<ItemUnit*>& allUnits, const ItemUnitAmounts& iniUnits) = 0;
    // A new item; isAgain: it comes back rather than being found.
    virtual void ShowUnit(ItemUnit* unit, bool isAgain) = 0;
    virtual void HideUnit(ItemUnit* unit) = 0;
    virtual void IncreaseUnit(ItemUnit* unit, int32_t amount, bool isAgain) = 0;
    virtual void DecreaseUnit(ItemUnit* unit, int32_t amount) = 0;
    // Part of the contract; nothing calls them.
    virtual void ShowSelect(ItemUnit* /*unit*/) {}
    virtual void HideSelect(ItemUnit* /*unit*/) {}

protected:
    void DoInit() override {}
};

}  // namespace EG
