#pragma once
// The press animation of a touch control, on the control's own object; implemented
// by the game's motion players.
#include "platform/scene/Component.h"

namespace Ember {

// ETButton binds it when it is created, PointerButton whenever its touch or click
// action is set.
class BaseTouchMovie : public Platform::Component {
public:
    virtual void PlayPushMovie() = 0;
    virtual void PlayReleaseMovie() = 0;
    virtual void PlayRollOverMovie() = 0;
    virtual void PlayRollOutMovie() = 0;
};

}  // namespace Ember
