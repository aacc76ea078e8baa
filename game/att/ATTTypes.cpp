// Content registration of the first scene's initialiser.
#include "app/ads/GDPR.h"
#include "game/att/ATTScene.h"
#include "platform/content/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

namespace Quince {

void ATTScene::Describe(Platform::TypeBuilder<ATTScene>& type) {
    type.Inherit<Ember::BaseSceneInit>().Field("window", &ATTScene::window).Field("gdpr", &ATTScene::gdpr);
}

}  // namespace Quince
