#pragma once
// The detail screen, on the object of ItemDetail: brings detail units in and out.
// OpenDetail when the window opens, ShowDetail / HideDetail when it switches items.
#include <vector>

#include "core/main/BaseEscGameInitTarget.h"

namespace EG {

class ItemDetailUnit;

class BaseItemDetailUI : public BaseEscGameInitTarget {
public:
    virtual void OpenDetail(const std::vector<ItemDetailUnit*>& allUnits, ItemDetailUnit* tgtUnit) = 0;
    virtual void ShowDetail(ItemDetailUnit* tgtUnit) = 0;
    virtual void HideDetail(ItemDetailUnit* tgtUnit) = 0;

protected:
    void DoInit() override {}
};

}  // namespace EG
