#pragma once
// The buttons that open, close or toggle a viewer, each with its own trigger kind.
// The viewer binds them when it is initialised.
#include <vector>

#include "app/touch/TouchActionListGroup.h"
#include "platform/scene/Component.h"

namespace Ember {

class ViewerTouchUI : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<ViewerTouchUI>& type);

    void SetTriggerAction(const BoundAction& OpenAction, const BoundAction& CloseAction,
                          const BoundAction& ToggleAction) const {
        openUI.SetTriggerAction(OpenAction);
        closeUI.SetTriggerAction(CloseAction);
        toggleUI.SetTriggerAction(ToggleAction);
    }
    std::vector<BaseTouch*> GetAllOpenTouches() const { return openUI.GetAllTouches(); }
    std::vector<BaseTouch*> GetAllCloseTouches() const { return closeUI.GetAllTouches(); }
    std::vector<BaseTouch*> GetAllToggleTouches() const { return toggleUI.GetAllTouches(); }

    TouchActionListGroup openUI{"Open UI"};
    TouchActionListGroup closeUI{"Close UI"};
    TouchActionListGroup toggleUI{"Toggle UI"};
};

}  // namespace Ember
