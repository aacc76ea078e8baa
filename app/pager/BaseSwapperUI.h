#pragma once
// The presentation of one side of a swap pair (an opening door, a sliding lid);
// the Swapper calls it, the game implements it.
#include "app/Action.h"
#include "platform/scene/Component.h"

namespace Platform {
class SceneObject;
}

namespace Ember {

// It is told which object is shown or hidden, at once (DefaultShow/DefaultHide) or
// animated (Show/Hide with an optional completion action).
class BaseSwapperUI : public Platform::Component {
public:
    void Show(Platform::SceneObject* obj, bool isDefault, Action PostShow) {
        if (isDefault) {
            DefaultShow(obj);
        } else {
            Show(obj, std::move(PostShow));
        }
    }
    void Hide(Platform::SceneObject* obj, bool isDefault, Action PostHide) {
        if (isDefault) {
            DefaultHide(obj);
        } else {
            Hide(obj, std::move(PostHide));
        }
    }

    virtual void DefaultShow(Platform::SceneObject* obj) = 0;
    virtual void DefaultHide(Platform::SceneObject* obj) = 0;
    virtual void Show(Platform::SceneObject* obj, Action PostShow) = 0;
    virtual void Hide(Platform::SceneObject* obj, Action PostHide) = 0;
};

}  // namespace Ember
