/*
 * Binds choice controls to numbers and runs the action stored for a number when its control fires.
 * Binding and storing are independent: a control carries only its number, so actions may be set or
 * replaced before or after binding.
 */
#include "app/viewer/TouchChoiceUI.h"

#include <algorithm>
#include <string>

#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace Ember {

void TouchChoiceUI::SetTriggerActions() {
    int count = std::min(static_cast<int>(choices.size()), kChoices);
    for (int i = 0; i < count; ++i) {
        int num = i + 1;
        choices[i].SetTriggerAction(BoundAction(this, "Choice" + std::to_string(num), [this, num] { Choice(num); }));
    }
}

void TouchChoiceUI::SetChoiceAction(int num, Action f) {
    if (num < 1 || num > kChoices) {
        if (!loggedBadNumber_)
            Platform::Log::Error("Ember : TouchChoiceUI [ " + (GetObject() ? GetObject()->Name() : std::string{}) +
                                 " ] > choice " + std::to_string(num) + " does not exist (1 to 4)");
        loggedBadNumber_ = true;
        return;
    }
    // Choice 1 goes to slot 0, replacing what was there. An empty f clears the choice, and
    // HasChoiceAction then says false.
    ChoiceActions[num - 1] = std::move(f);
}

void TouchChoiceUI::Choice(int num) const {
    // Choose passes its number on unchecked, so the range is tested here before it becomes an
    // index.
    if (num >= 1 && num <= kChoices) Run(ChoiceActions[num - 1]);
}

}  // namespace Ember
