/*
 * Links an item's touch control to the inventory's tap action and passes selection changes on,
 * first to the stored action and then to the screen component if there is one.
 */
#include "core/items/ItemUnit.h"

#include "app/touch/PointerButton.h"
#include "core/items/BaseItemUnitUI.h"
#include "platform/scene/SceneObject.h"

namespace EG {

void ItemUnit::SetTriggerAction(Ember::Action TouchAction) {
    // A control already in the touch group is kept with its settings; otherwise the object's own
    // is used, and a button is added only when it has none.
    if (!touch.GetTouch()) {
        Ember::BaseTouch* control = GetComponent<Ember::BaseTouch>();
        if (!control) control = GetObject()->AddComponent<Ember::PointerButton>();
        touch.SetTouch(control);
        touch.SetTouchAction(Ember::BaseTouchAction::Click);
    }
    touch.SetTriggerAction(Ember::BoundAction(this, "ItemUnit.Trigger", std::move(TouchAction)));
}

void ItemUnit::Select() {
    Ember::Run(SelectAction);
    if (auto* screen = GetComponent<BaseItemUnitUI>()) screen->Select();
}

void ItemUnit::Deselect() {
    Ember::Run(DeselectAction);
    if (auto* screen = GetComponent<BaseItemUnitUI>()) screen->Deselect();
}

}  // namespace EG
