#pragma once
// Shows one picture per unit of an item held, in a row centred on the object (the
// coins in the coin detail): at every sync, the first n of its objects for n held.
#include <vector>

#include "core/gimmicks/BaseExtraGimmick.h"
#include "core/items/ItemID.h"

namespace Quince {

class MultipleDetailGimmick : public EG::BaseExtraGimmick {
public:
    static void Describe(Platform::TypeBuilder<MultipleDetailGimmick>& type);

    // More held than there are objects: all objects show, centred as a row of that many.
    void Sync() override;

    // Content fields.
    std::vector<Platform::SceneObject*> objs;
    EG::ItemID itemID = EG::ItemID::Create();
    float distance = 120;

protected:
    void DoInit() override { itemID.SetMain(iMain()); }
};

}  // namespace Quince
