#pragma once
// The plain item list: exactly the held items' objects are active.
#include "core/items/BaseItemListUI.h"

namespace Platform {
template <class T> class TypeBuilder;
}  // namespace Platform

namespace EG {

class DefaultItemListUI : public BaseItemListUI {
public:
    static void Describe(Platform::TypeBuilder<DefaultItemListUI>& type);
    void ShowInitItem(const std::vector<ItemUnit*>& allUnits, const ItemUnitAmounts& iniUnits) override;
    void ShowUnit(ItemUnit* unit, bool isAgain) override;
    void HideUnit(ItemUnit* unit) override;
    void IncreaseUnit(ItemUnit*, int32_t, bool) override {}
    void DecreaseUnit(ItemUnit*, int32_t) override {}
};

}  // namespace EG
