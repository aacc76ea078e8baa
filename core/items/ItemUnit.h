#pragma once
// One item that can be held (object named I__<id>) under the inventory's unit
// root. A tap on it reaches the inventory through its touch group; selecting and
// deselecting tell its screen component (BaseItemUnitUI) when it has one.
#include "app/Action.h"
#include "app/touch/TouchActionGroup.h"
#include "core/main/BaseUnit.h"

namespace EG {

class ItemUnit : public BaseUnit {
public:
    static void Describe(Platform::TypeBuilder<ItemUnit>& type);

    PrefixType GetPrefixType() const override { return PrefixType::I__; }
    void Sync() override {}

    // Puts a pointer button on the object (unless it has a touch control), connects
    // the touch group to it and makes a click call TouchAction (replacing the last one).
    void SetTriggerAction(Ember::Action TouchAction);
    void Select();
    void Deselect();
    void SetSelectAction(Ember::Action f) { SelectAction = std::move(f); }
    void SetDeselectAction(Ember::Action f) { DeselectAction = std::move(f); }

    Ember::Action SelectAction;
    Ember::Action DeselectAction;
    // Content field: the tap control (click kind); filled by SetTriggerAction when empty.
    Ember::TouchActionGroup touch;
};

}  // namespace EG
