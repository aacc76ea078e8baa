/*
 * Brings the title scene up in a fixed order and later leaves it once. DoInit fits the texts and
 * layout, readies the settings, save store and game entry, then the ads and the settings panel.
 * The game entry gets two actions: one records the player's choice in GameDefaults, the other
 * calls GotoNextScene, which reads that choice to pick the scene.
 */
#include "game/title/TitleSceneInit.h"

#include "app/ads/AdNet.h"
#include "app/ads/AdNetConfig.h"
#include "app/ads/GDPR.h"
#include "app/localize/BaseLocalizer.h"
#include "app/scene/AppConfig.h"
#include "app/scene/SceneMover.h"
#include "app/slots/GameEntry.h"
#include "app/slots/JsonSave.h"
#include "core/main/GameDefaults.h"
#include "game/settings/GameConfig.h"
#include "game/title/TitleSceneResizer.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace Quince {

void TitleSceneInit::DoInit() {
    if (Ember::BaseLocalizer* sceneLocalizer = GetLocalizer()) sceneLocalizer->LocalizeAll();
    if (resizer) resizer->Resize();

    if (appConfig) appConfig->Init();
    if (jsonSave) jsonSave->Init();
    if (gameEntry) {
        gameEntry->Init();
        // GotoNextScene relies on this record, so the choice has to be stored before the
        // completion action runs.
        gameEntry->SetGameDefaultsAction([](bool isContinue, int saveNo) { EG::GameDefaults::Set(isContinue, saveNo); });
        // The action holds a plain this, so it may run only while this component exists.
        gameEntry->SetEntryCompleteAction([this] { GotoNextScene(); });
    } else {
        Platform::Log::Error("Quince : TitleSceneInit > gameEntry is not set");
    }
    StartAds();
    if (gameConfig) gameConfig->Init();
    else Platform::Log::Error("Quince : TitleSceneInit > gameConfig is not set");
    // The consent form is offered again only where the consent service asks for it.
    if (adReset) adReset->SetActive(Ember::GDPR::IsGDPRUser());
}

void TitleSceneInit::StartAds() {
    // Without a configuration only the ads are skipped; DoInit carries on with the settings panel.
    if (!adNetConf) {
        Platform::Log::Error("Quince : TitleSceneInit > adNetConf is not set: no ads this run");
        return;
    }
    Ember::AdNet& ads = Ember::AdNet::Get();
    ads.Init(*adNetConf);
    // Kept for the banner the game shows; nothing is shown on the title.
    ads.SetBannerTransform(Platform::AdSize::AdaptiveFullWidth(), Platform::AdPosition::Bottom);
}

void TitleSceneInit::GotoNextScene() {
    // A repeated completion ends here, so the exit is requested at most once.
    if (leaving_) return;
    leaving_ = true;
    const char* next = EG::GameDefaults::IsContinue() ? kGameScene : kOpeningScene;
    if (Ember::SceneMover* mover = GetSceneMover()) mover->ExitToNext(next, nullptr);
}

void TitleSceneInit::ClickAdResetBtn() { Ember::GDPR::LoadAndShowConsentForm(); }

}  // namespace Quince
