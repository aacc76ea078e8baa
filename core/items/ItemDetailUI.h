#pragma once
// The plain detail screen: switches detail units' objects on and off at once.
#include "core/items/BaseItemDetailUI.h"

namespace Platform {
template <class T> class TypeBuilder;
}  // namespace Platform

namespace EG {

class ItemDetailUI : public BaseItemDetailUI {
public:
    static void Describe(Platform::TypeBuilder<ItemDetailUI>& type);
    void OpenDetail(const std::vector<ItemDetailUnit*>& allUnits, ItemDetailUnit* tgtUnit) override;
    void ShowDetail(ItemDetailUnit* tgtUnit) override;
    void HideDetail(ItemDetailUnit* tgtUnit) override;
};

}  // namespace EG
