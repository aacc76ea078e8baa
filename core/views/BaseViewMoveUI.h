#pragma once
// The left, right and back move buttons, on the object of ViewMain. The view
// store gives them their actions and shows each one exactly when the current view
// has that neighbour; the room's touch switch hides and shows them as a whole.
#include "app/Action.h"
#include "platform/scene/Component.h"

namespace EG {

class BaseViewMoveUI : public Platform::Component {
public:
    virtual void SetMoveActions(Ember::Action MoveL, Ember::Action MoveR, Ember::Action MoveB) = 0;
    virtual void SetActivation(bool activeL, bool activeR, bool activeB) = 0;
    virtual void HideUI() = 0;
    virtual void ShowUI() = 0;
};

}  // namespace EG
