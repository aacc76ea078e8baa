#pragma once
// A content record naming one touch control and the trigger kind that should fire an
// owner's action on it; owners hand the action over with SetTriggerAction.
#include "app/touch/BaseTouchAction.h"
#include "app/touch/BoundAction.h"

namespace Platform {
class SceneObject;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Ember {

class BaseTouch;

// A group without a control ignores it.
struct TouchActionGroup {
    static void Describe(Platform::TypeBuilder<TouchActionGroup>& type);

    TouchActionGroup() = default;
    TouchActionGroup(BaseTouchAction touchAction, BaseTouch* touch) : touch(touch), touchAction(touchAction) {}

    // Sets f on the control for the group's kind.
    void SetTriggerAction(BoundAction f) const;
    void SetTouch(BaseTouch* value) { touch = value; }
    BaseTouch* GetTouch() const { return touch; }
    void SetTouchAction(BaseTouchAction value) { touchAction = value; }
    void DisableTouch() const;
    void EnableTouch() const;
    // The control's object; null without a control.
    Platform::SceneObject* GetSceneObject() const;

    BaseTouch* touch = nullptr;
    BaseTouchAction touchAction = BaseTouchAction::Click;
};

}  // namespace Ember
