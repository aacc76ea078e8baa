/*
 * Gives the three move actions to touch buttons and switches the buttons on two levels: each one
 * by itself, and all of them through their root. Hiding the root leaves each button's own state as
 * it was for the next ShowUI.
 */
#include "core/views/ViewMoveUI.h"

#include "platform/scene/SceneObject.h"

namespace EG {

void ViewMoveUI::SetMoveActions(Ember::Action MoveL, Ember::Action MoveR, Ember::Action MoveB) {
    lBtn.SetTriggerAction(Ember::BoundAction(this, "MoveL", std::move(MoveL)));
    rBtn.SetTriggerAction(Ember::BoundAction(this, "MoveR", std::move(MoveR)));
    bBtn.SetTriggerAction(Ember::BoundAction(this, "MoveB", std::move(MoveB)));
}

// A view with only a back neighbour arrives as (false, false, true), which leaves bBtn alone
// active.
void ViewMoveUI::SetActivation(bool activeL, bool activeR, bool activeB) {
    if (Platform::SceneObject* object = lBtn.GetSceneObject()) object->SetActive(activeL);
    if (Platform::SceneObject* object = rBtn.GetSceneObject()) object->SetActive(activeR);
    if (Platform::SceneObject* object = bBtn.GetSceneObject()) object->SetActive(activeB);
}

void ViewMoveUI::HideUI() {
    if (buttonRoot) buttonRoot->SetActive(false);
}

void ViewMoveUI::ShowUI() {
    if (buttonRoot) buttonRoot->SetActive(true);
}

}  // namespace EG
