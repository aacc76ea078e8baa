/*
 * Ties a viewer to numbered choices on the same object: initialisation binds the choice controls
 * and gives the choices their content reactions, after which owners can replace reactions and open
 * or close the panel. A choice runs just its action, so closing the panel is up to that action.
 */
#include "app/viewer/Modal.h"

#include <algorithm>

#include "app/viewer/TouchChoiceUI.h"
#include "app/viewer/Viewer.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace Ember {

Viewer* Modal::GetViewer() const { return GetComponent<Viewer>(); }
TouchChoiceUI* Modal::GetChoiceUI() const { return GetComponent<TouchChoiceUI>(); }

void Modal::DoInit() {
    TouchChoiceUI* choiceUI = GetChoiceUI();
    // A missing Viewer is logged but the choices are still bound; the display calls then do
    // nothing.
    if (!GetViewer() || !choiceUI) {
        Platform::Log::Error("Ember : Modal [ " + GetObject()->Name() + " ] > needs a Viewer and a TouchChoiceUI on its object");
    }
    if (!choiceUI) return;
    choiceUI->SetTriggerActions();
    int count = std::min(static_cast<int>(choiceEvents.size()), TouchChoiceUI::kChoices);
    // The event is looked up by index on each run, so choiceEvents must not shrink later. Six
    // events fill choices 1 to 4; i = 1 serves choice 2, which the back key then uses to cancel.
    // An action set before this point is overwritten.
    for (int i = 0; i < count; ++i) choiceUI->SetChoiceAction(i + 1, [this, i] { choiceEvents[i].Invoke(); });
}

void Modal::SetChoiceAction(int num, Action f) {
    if (TouchChoiceUI* choiceUI = GetChoiceUI()) choiceUI->SetChoiceAction(num, std::move(f));
}

void Modal::DisplayOn() {
    if (Viewer* viewer = GetViewer()) viewer->DisplayOn();
}

void Modal::DisplayOff() {
    if (Viewer* viewer = GetViewer()) viewer->DisplayOff();
}

}  // namespace Ember
