#pragma once
// The transition animations of a scene. Each plays its animation and runs the
// completion once when it ends.
#include "app/Action.h"
#include "platform/scene/Component.h"

namespace Ember {

class BaseSceneMovie : public Platform::Component {
public:
    virtual void EnterFromNextMovie(Action complete) = 0;
    virtual void EnterFromBackMovie(Action complete) = 0;
    virtual void ExitToNextMovie(Action complete) = 0;
    virtual void ExitToBackMovie(Action complete) = 0;
};

}  // namespace Ember
