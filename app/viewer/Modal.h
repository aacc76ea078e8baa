#pragma once
// A viewer with up to four numbered choices (choice 1 confirms, choice 2 cancels by
// convention), for the game's questions to the player.
#include <vector>

#include "app/Action.h"
#include "app/scene/BaseSceneInitTarget.h"
#include "platform/content/Event.h"

namespace Ember {

class TouchChoiceUI;
class Viewer;

// Content gives each choice a default reaction (choiceEvents); owners replace the ones
// they handle with SetChoiceAction before DisplayOn. Needs a Viewer and a
// TouchChoiceUI on the same object.
class Modal : public BaseSceneInitTarget {
public:
    static void Describe(Platform::TypeBuilder<Modal>& type);

    void SetChoiceAction(int num, Action f);
    void DisplayOn();
    void DisplayOff();
    void DisableAnotherTouch() {}

    std::vector<Platform::Event> choiceEvents;  // content reactions to choices 1 to 4

protected:
    void DoInit() override;

private:
    Viewer* GetViewer() const;
    TouchChoiceUI* GetChoiceUI() const;
};

}  // namespace Ember
