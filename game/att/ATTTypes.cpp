// Content registration of the first scene's initialiser.
#include "app/ads/GDPR.h"
#include "game/att/ATTScene.h"
#include "platform/content/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

namespace Quince {

void ATTScene::Describe(Platform::TypeBuilder<ATTScene>& type) {
    // The strings given to Field are the keys for content and the member pointers say where the
    // values go, so a member can be renamed freely while its string stays the same.
    type.About("The first scene of the run: runs the tracking permission and consent flow, then loads the title.")
        .Inherit<Ember::BaseSceneInit>().Field("window", &ATTScene::window, "the window that asks for tracking consent").Field("gdpr", &ATTScene::gdpr, "the consent request shown after it");
}

}  // namespace Quince
