#pragma once
// What the rest of the program sees of a touch control (ETButton, PointerButton):
// owners hand it an action per trigger kind and can switch it off.
#include "app/touch/BoundAction.h"
#include "platform/scene/Component.h"

namespace Ember {

// At most one per scene object.
class BaseTouch : public Platform::Component {
public:
    virtual void SetTouchAction(BoundAction f) = 0;     // pointer down
    virtual void SetClickAction(BoundAction f) = 0;     // press and release on the control
    virtual void SetRolloverAction(BoundAction f) = 0;  // pointer enter
    virtual void SetRolloutAction(BoundAction f) = 0;   // pointer exit
    // Off: the object and everything under it let touches through to what lies beneath
    // (through a Group on the object, added when missing); the look does not change.
    virtual void DisableTouch() { SetBlocksHits(false); }
    virtual void EnableTouch() { SetBlocksHits(true); }

protected:
    void SetBlocksHits(bool blocks);
};

}  // namespace Ember
