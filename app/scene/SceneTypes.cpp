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

// Pairs each SimulationMode enumerator with its text. The list is written by hand, so a new
// enumerator needs a pair here too. ScriptableAppData's physicsMode, registered below, is the
// field of this type. The macro stands before the namespace opens, hence the full Ember:: names.
TWOROOMS_ENUM_NAMES(Ember::SimulationMode, {"FixedUpdate", Ember::SimulationMode::FixedUpdate},
                    {"Update", Ember::SimulationMode::Update}, {"Script", Ember::SimulationMode::Script})

namespace Ember {

// Each entry ties a text name to a member pointer. Renaming the C++ member breaks the build here,
// but changing the text gives no compiler error, so content that uses the old text has to change
// with it.
void BaseSceneInit::Describe(Platform::TypeBuilder<BaseSceneInit>& type) {
    type.Field("sceneRoot", &BaseSceneInit::sceneRoot, "the root of the scene's objects")
        .Field("baseAudio", &BaseSceneInit::baseAudio, "the scene's audio")
        .Field("localizer", &BaseSceneInit::localizer, "switches the scene's texts to the device language")
        .Field("autoLocalize", &BaseSceneInit::autoLocalize, "localise the scene when it starts");
}

// The lists are the three sorts of target that SwitchTouch takes, which skips null entries:
// testers are turned on or off, groups have blocksHits set. SetTouch is private and stays
// unregistered; only the two methods that fix its direction are offered.
void SceneToucher::Describe(Platform::TypeBuilder<SceneToucher>& type) {
    type.About("Blocks and allows all touches of a scene.")
        .Field("targetGraphicHitTesters", &SceneToucher::targetGraphicHitTesters, "the hit testers of drawn elements that take touches")
        .Field("targetPhysicsHitTesters", &SceneToucher::targetPhysicsHitTesters, "the hit testers of scene objects that take touches")
        .Field("targetUIGroups", &SceneToucher::targetUIGroups, "the groups whose touches are blocked and allowed together")
        .Method("DisableTouch", &SceneToucher::DisableTouch)
        .Method("EnableTouch", &SceneToucher::EnableTouch);
}

// The registered names are shorter than the methods: "ExitToNext" stands for ExitToNextScene and
// "ExitToBack" for ExitToBackScene. A search for the method name alone misses uses under the
// registered one.
void SceneMover::Describe(Platform::TypeBuilder<SceneMover>& type) {
    type.About("Enters and leaves scenes through the scene's transition, with the touches blocked while it plays.")
        .Method("ExitToNext", &SceneMover::ExitToNextScene).Method("ExitToBack", &SceneMover::ExitToBackScene);
}

void SceneLoader::Describe(Platform::TypeBuilder<SceneLoader>& type) { type.About("Loads the next scene in the background, showing the progress.")
        .Field("sceneName", &SceneLoader::sceneName, "the scene loaded"); }

void SceneLoaderUI::Describe(Platform::TypeBuilder<SceneLoaderUI>& type) {
    type.About("Shows the loading progress as a percentage and a bar.")
        .Field("perTxt", &SceneLoaderUI::perTxt, "shows the percentage loaded").Field("bar", &SceneLoaderUI::bar, "the bar filled as the scene loads");
}

// The member initialisers give 60 frames per second, physics off, Script stepping and single
// touch, so a field that nothing sets keeps those values. The texts of physicsMode are the ones
// paired with SimulationMode at the top.
void ScriptableAppData::Describe(Platform::TypeBuilder<ScriptableAppData>& type) {
    type.About("The application's settings (a data file): names, store ids, frame rate and engine switches.")
        .Field("appName", &ScriptableAppData::appName, "the app's name")
        .Field("appNameEn", &ScriptableAppData::appNameEn, "the app's name in English")
        .Field("androidAppID", &ScriptableAppData::androidAppID, "the app's id in the Android store")
        .Field("iOSAppID", &ScriptableAppData::iOSAppID, "the app's id in the iOS store")
        .Field("webID", &ScriptableAppData::webID, "the app's id on the web")
        .Field("frameRate", &ScriptableAppData::frameRate, "frames per second")
        .Field("enablePhysics", &ScriptableAppData::enablePhysics, "run the physics simulation")
        .Field("physicsMode", &ScriptableAppData::physicsMode, "when the physics simulation steps")
        .Field("enableMultiTouch", &ScriptableAppData::enableMultiTouch, "take more than one touch at a time");
}

void AppConfig::Describe(Platform::TypeBuilder<AppConfig>& type) {
    type.About("Applies the application settings to the engine once per run.")
        .Field("initOnAwake", &AppConfig::initOnAwake, "apply the settings when the scene starts").Field("appData", &AppConfig::appData, "the app's settings");
}

// Registered as a type of its own because ObjectLocalizer, below, works on a list of such pairs.
void ObjectLocalizerItem::Describe(Platform::TypeBuilder<ObjectLocalizerItem>& type) {
    type.About("A pair of language objects: the Japanese and the English one.")
        .Field("obj_jp", &ObjectLocalizerItem::obj_jp, "shown in Japanese, hidden otherwise").Field("obj_en", &ObjectLocalizerItem::obj_en, "shown in English, hidden otherwise");
}

void ObjectLocalizer::Describe(Platform::TypeBuilder<ObjectLocalizer>& type) { type.About("Pairs of language objects: in each pair the Japanese or the English one is shown.")
        .Field("items", &ObjectLocalizer::items, "the objects switched by language"); }

}  // namespace Ember

// No field is registered: the two children are told apart by their names, so content has to keep
// "jp" and "en" as they are. A device set to French, for example, shows "en".
void Ember::ActiveLocalizer::Describe(Platform::TypeBuilder<Ember::ActiveLocalizer>& type) { type.About("Shows its child \"jp\" in Japanese and its child \"en\" otherwise."); }

// Registers a description only, so content has no field to set here.
void Ember::Localizer::Describe(Platform::TypeBuilder<Ember::Localizer>& type) { type.About("The device's language: Japanese exactly when the system language is Japanese."); }
