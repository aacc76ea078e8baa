// Content registration of the scene-flow and localisation components.
#include "app/localize/ActiveLocalizer.h"
#include "app/localize/Localizer.h"
#include "app/localize/ObjectLocalizer.h"
#include "app/scene/AppConfig.h"
#include "app/scene/BaseSceneInit.h"
#include "app/scene/BaseSceneMovie.h"
#include "app/scene/SceneLoader.h"
#include "app/scene/SceneLoaderUI.h"
#include "app/scene/SceneMover.h"
#include "app/scene/SceneToucher.h"
#include "app/scene/ScriptableAppData.h"
#include "app/audio/BaseAudio.h"
#include "platform/content/TypeBuilder.h"
#include "platform/ui/Group.h"
#include "platform/ui/HitTester.h"
#include "platform/ui/Text.h"

TWOROOMS_ENUM_NAMES(Ember::SimulationMode, {"FixedUpdate", Ember::SimulationMode::FixedUpdate},
                    {"Update", Ember::SimulationMode::Update}, {"Script", Ember::SimulationMode::Script})

namespace Ember {

void BaseSceneInit::Describe(Platform::TypeBuilder<BaseSceneInit>& type) {
    type.Field("sceneRoot", &BaseSceneInit::sceneRoot)
        .Field("baseAudio", &BaseSceneInit::baseAudio)
        .Field("localizer", &BaseSceneInit::localizer)
        .Field("autoLocalize", &BaseSceneInit::autoLocalize);
}

void SceneToucher::Describe(Platform::TypeBuilder<SceneToucher>& type) {
    type.Field("targetGraphicHitTesters", &SceneToucher::targetGraphicHitTesters)
        .Field("targetPhysicsHitTesters", &SceneToucher::targetPhysicsHitTesters)
        .Field("targetUIGroups", &SceneToucher::targetUIGroups)
        .Method("DisableTouch", &SceneToucher::DisableTouch)
        .Method("EnableTouch", &SceneToucher::EnableTouch);
}

void SceneMover::Describe(Platform::TypeBuilder<SceneMover>& type) {
    type.Method("ExitToNext", &SceneMover::ExitToNextScene).Method("ExitToBack", &SceneMover::ExitToBackScene);
}

void SceneLoader::Describe(Platform::TypeBuilder<SceneLoader>& type) { type.Field("sceneName", &SceneLoader::sceneName); }

void SceneLoaderUI::Describe(Platform::TypeBuilder<SceneLoaderUI>& type) {
    type.Field("perTxt", &SceneLoaderUI::perTxt).Field("bar", &SceneLoaderUI::bar);
}

void ScriptableAppData::Describe(Platform::TypeBuilder<ScriptableAppData>& type) {
    type.Field("appName", &ScriptableAppData::appName)
        .Field("appNameEn", &ScriptableAppData::appNameEn)
        .Field("androidAppID", &ScriptableAppData::androidAppID)
        .Field("iOSAppID", &ScriptableAppData::iOSAppID)
        .Field("webID", &ScriptableAppData::webID)
        .Field("frameRate", &ScriptableAppData::frameRate)
        .Field("enablePhysics", &ScriptableAppData::enablePhysics)
        .Field("physicsMode", &ScriptableAppData::physicsMode)
        .Field("enableMultiTouch", &ScriptableAppData::enableMultiTouch);
}

void AppConfig::Describe(Platform::TypeBuilder<AppConfig>& type) {
    type.Field("initOnAwake", &AppConfig::initOnAwake).Field("appData", &AppConfig::appData);
}

void ObjectLocalizerItem::Describe(Platform::TypeBuilder<ObjectLocalizerItem>& type) {
    type.Field("obj_jp", &ObjectLocalizerItem::obj_jp).Field("obj_en", &ObjectLocalizerItem::obj_en);
}

void ObjectLocalizer::Describe(Platform::TypeBuilder<ObjectLocalizer>& type) { type.Field("items", &ObjectLocalizer::items); }

}  // namespace Ember
