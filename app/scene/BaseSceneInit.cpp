/*
 * Starts a scene in a fixed order from Awake: root and localizer first, then the targets under the
 * root, the optional localisation, the scene's own DoInit and last the entering transition. The
 * getters look up siblings on this object at each call.
 */
#include "app/scene/BaseSceneInit.h"

#include "app/localize/BaseLocalizer.h"
#include "app/localize/Localizer.h"
#include "app/scene/BaseSceneInitTarget.h"
#include "app/scene/SceneMover.h"
#include "app/scene/SceneToucher.h"
#include "platform/scene/SceneObject.h"

namespace Ember {

void BaseSceneInit::Awake() {
    if (!sceneRoot) sceneRoot = GetObject();
    if (!GetObject()->GetComponent<Localizer>()) GetObject()->AddComponent<Localizer>();
    InitTargets();
    // Runs after InitTargets so that objects created by a target's DoInit already exist when the
    // scene is localised.
    if (autoLocalize && localizer) localizer->LocalizeAll();
    DoInit();
    // Enter takes the action by value, so DoInit is the last place where setting SceneEnterAction
    // still has an effect.
    if (SceneMover* mover = GetSceneMover()) mover->Enter(SceneEnterAction);
}

void BaseSceneInit::InitTargets() {
    // Collected first: a target's DoInit may create objects.
    for (BaseSceneInitTarget* target : sceneRoot->GetComponentsInChildren<BaseSceneInitTarget>(true))
        target->Init(this);
}

SceneMover* BaseSceneInit::GetSceneMover() const { return GetObject()->GetComponent<SceneMover>(); }
SceneToucher* BaseSceneInit::GetSceneToucher() const { return GetObject()->GetComponent<SceneToucher>(); }
BaseLocalizer* BaseSceneInit::GetLocalizer() const { return GetObject()->GetComponent<BaseLocalizer>(); }

}  // namespace Ember
