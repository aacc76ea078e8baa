#pragma once
// Base of the components that a scene's initialiser prepares once, in hierarchy
// order, when the scene starts (panels, audio players, localisers, pagers, the
// room root...). DoInit is the component's own preparation.
#include "platform/scene/Component.h"

namespace Platform {
template <class T> class TypeBuilder;
}

namespace Ember {

class BaseSceneInit;
class BaseAudio;
class BaseLocalizer;
class SceneMover;
class SceneToucher;

class BaseSceneInitTarget : public Platform::Component {
public:
    // Initialises now unless already done: remembers the scene, then runs DoInit.
    void Init(BaseSceneInit* scene);
    bool IsInitialized() const { return initOnce; }

    BaseSceneInit* GetSceneInit() const { return scene; }
    SceneMover* GetSceneMover() const;
    SceneToucher* GetSceneToucher() const;
    BaseLocalizer* GetLocalizer() const;
    BaseAudio* GetAudio() const;

protected:
    virtual void DoInit() = 0;

    BaseSceneInit* scene = nullptr;
    bool initOnce = false;
};

}  // namespace Ember
