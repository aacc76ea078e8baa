#pragma once
// The choice controls of a modal: choices 1 to 4 in order, each running the action
// set for its number. A number without an action does nothing.
#include <array>
#include <vector>

#include "app/Action.h"
#include "app/touch/TouchActionGroup.h"
#include "platform/scene/Component.h"

namespace Ember {

class TouchChoiceUI : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<TouchChoiceUI>& type);
    static constexpr int kChoices = 4;

    // Binds the first four controls of `choices` to their choice numbers.
    void SetTriggerActions();
    // num is 1 to 4; another number is logged once and ignored.
    void SetChoiceAction(int num, Action f);
    // Runs choice num as if its control were tapped (the back key cancels with 2).
    void Choose(int num) const { Choice(num); }
    bool HasChoiceAction(int num) const { return num >= 1 && num <= kChoices && ChoiceActions[num - 1]; }

    std::vector<TouchActionGroup> choices;
    std::array<Action, kChoices> ChoiceActions;  // index 0 for choice 1

private:
    void Choice(int num) const;
    bool loggedBadNumber_ = false;
};

}  // namespace Ember
