#pragma once
// The plain detail screen: switches detail units' objects on and off at once.
#include "core/items/BaseItemDetailUI.h"

namespace EG {

class ItemDetailUI : public BaseItemDetailUI {
public:
    void OpenDetail(const std::vector<ItemDetailUnit*>& allUnits, ItemDetailUnit* tgtUnit) override;
    void ShowDetail(ItemDetailUnit* tgtUnit) override;
    void HideDetail(ItemDetailUnit* tgtUnit) override;
};

}  // namespace EG
