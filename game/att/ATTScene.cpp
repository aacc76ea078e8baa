/*
 * Shrinks a window to nothing, localises the scene, then starts the consent flow or, without a
 * consent component, loads the title scene itself.
 */
#include "game/att/ATTScene.h"

#include "app/ads/GDPR.h"
#include "app/localize/BaseLocalizer.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace Quince {

void ATTScene::DoInit() {
    if (window) window->localScale = {0, 0, 0};
    if (Ember::BaseLocalizer* sceneLocalizer = GetLocalizer()) sceneLocalizer->LocalizeAll();
    if (gdpr) {
        gdpr->ShowGDPRWindow();
        // The consent flow loads the title when it ends; going on from here would load it at once.
        return;
    }
    // Without the consent component the run must still reach the title.
    Platform::Log::Error("Quince : ATTScene > gdpr is not set: going on to the title");
    if (Platform::Engine* engine = Platform::Engine::Get())
        engine->Scenes().LoadScene(Ember::GDPR::kTitleSceneName);
}

}  // namespace Quince
