#pragma once
// The press sounds of a touch control, on the control's own object. A scene
// initialisation target, so it plays through its own scene's audio component.
#include "app/scene/BaseSceneInitTarget.h"

namespace Ember {

class BaseTouchAudio : public BaseSceneInitTarget {
public:
    virtual void PlayPushAudio() = 0;
    virtual void PlayReleaseAudio() = 0;
};

}  // namespace Ember
