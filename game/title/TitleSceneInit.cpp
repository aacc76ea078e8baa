#include "game/title/TitleSceneInit.h"

#include "app/localize/BaseLocalizer.h"
#include "app/scene/AppConfig.h"
#include "app/scene/SceneMover.h"
#include "app/slots/GameEntry.h"
#include "app/slots/JsonSave.h"
#include "core/main/GameEntry.h"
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
        gameEntry->SetGameDefaultsAction([](bool isContinue, int saveNo) { EG::GameEntry::SetGameDefaults(isContinue, saveNo); });
        gameEntry->SetEntryCompleteAction([this] { GotoNextScene(); });
    } else {
        Platform::Log::Error("Quince : TitleSceneInit > gameEntry is not set");
    }
    // The consent form is offered again only where the consent service asks for it;
    // without that service the button stays hidden.
    if (adReset) adReset->SetActive(false);
}

void TitleSceneInit::GotoNextScene() {
    if (leaving_) return;
    leaving_ = true;
    const char* next = EG::GameEntry::GetIsContinue() ? kGameScene : kOpeningScene;
    if (Ember::SceneMover* mover = GetSceneMover()) mover->ExitToNext(next, nullptr);
}

void TitleSceneInit::ClickAdResetBtn() {
    Platform::Log::Warning("Quince : TitleSceneInit > no consent service to show the form");
}

}  // namespace Quince
