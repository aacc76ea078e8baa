/*
 * Passes an owner's action to the control's setter for the group's trigger kind, and forwards
 * enabling, disabling and the object lookup to the control.
 */
#include "app/touch/TouchActionGroup.h"

#include "app/touch/BaseTouch.h"

namespace Ember {

// Kind and control are read at this moment, so changing either later does not move an action
// already set.
void TouchActionGroup::SetTriggerAction(BoundAction f) const {
    if (!touch) return;
    switch (touchAction) {
        case BaseTouchAction::Touch: touch->SetTouchAction(std::move(f)); break;
        case BaseTouchAction::Click: touch->SetClickAction(std::move(f)); break;
        case BaseTouchAction::RollOver: touch->SetRolloverAction(std::move(f)); break;
        case BaseTouchAction::RollOut: touch->SetRolloutAction(std::move(f)); break;
    }
}

void TouchActionGroup::DisableTouch() const {
    if (touch) touch->DisableTouch();
}

void TouchActionGroup::EnableTouch() const {
    if (touch) touch->EnableTouch();
}

Platform::SceneObject* TouchActionGroup::GetSceneObject() const { return touch ? touch->GetObject() : nullptr; }

}  // namespace Ember
