/*
 * Prepares a component once for its scene and then forwards its lookups to that scene's
 * initialiser. Until Init has run, scene is null and the forwarding getters return null.
 */
#include "app/scene/BaseSceneInitTarget.h"

#include "app/scene/BaseSceneInit.h"

namespace Ember {

void BaseSceneInitTarget::Init(BaseSceneInit* sceneInit) {
    if (initOnce) return;
    // Set before DoInit, so a nested Init call made from there returns at once.
    initOnce = true;
    scene = sceneInit;
    DoInit();
}

SceneMover* BaseSceneInitTarget::GetSceneMover() const { return scene ? scene->GetSceneMover() : nullptr; }
SceneToucher* BaseSceneInitTarget::GetSceneToucher() const { return scene ? scene->GetSceneToucher() : nullptr; }
BaseLocalizer* BaseSceneInitTarget::GetLocalizer() const { return scene ? scene->GetLocalizer() : nullptr; }
BaseAudio* BaseSceneInitTarget::GetAudio() const { return scene ? scene->GetAudio() : nullptr; }

}  // namespace Ember
