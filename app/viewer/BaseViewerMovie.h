#pragma once
// The show and hide animation of a viewer's panel, on the panel's object; Viewer
// calls it, the game's motion players implement it.
#include "app/Action.h"
#include "app/scene/BaseSceneInitTarget.h"

namespace Platform {
class SceneObject;
}

namespace Ember {

// Show makes obj active at once and runs PostShow when the animation ends; Hide runs
// PostHide and then makes obj inactive when its animation ends. A new Show or Hide
// first brings a running animation to its end (end state and end actions).
class BaseViewerMovie : public BaseSceneInitTarget {
public:
    virtual void Show(Platform::SceneObject* obj, Action PostShow) = 0;
    virtual void Hide(Platform::SceneObject* obj, Action PostHide) = 0;

protected:
    void DoInit() override {}
};

}  // namespace Ember
