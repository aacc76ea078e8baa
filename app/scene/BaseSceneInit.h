#pragma once
// The initialiser of a scene (one per scene): when the scene is created it prepares
// every BaseSceneInitTarget under its root once, in hierarchy order, localises the
// scene when asked, runs the scene's own DoInit and plays the entering transition.
#include "app/Action.h"
#include "platform/scene/Component.h"

namespace Platform {
class SceneObject;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Ember {

class BaseAudio;
class BaseLocalizer;
class SceneMover;
class SceneToucher;

class BaseSceneInit : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<BaseSceneInit>& type);

    void Awake() override;

    void SetSceneEnterAction(Action action) { SceneEnterAction = std::move(action); }
    Platform::SceneObject* GetSceneRoot() const { return sceneRoot; }
    SceneMover* GetSceneMover() const;
    SceneToucher* GetSceneToucher() const;
    BaseAudio* GetAudio() const { return baseAudio; }
    // The localiser on this initialiser's own object (not necessarily the `localizer` field).
    BaseLocalizer* GetLocalizer() const;

    // Content fields.
    Platform::SceneObject* sceneRoot = nullptr;
    BaseAudio* baseAudio = nullptr;
    BaseLocalizer* localizer = nullptr;
    bool autoLocalize = false;

protected:
    virtual void DoInit() = 0;

    Action SceneEnterAction;

private:
    void InitTargets();
};

}  // namespace Ember
