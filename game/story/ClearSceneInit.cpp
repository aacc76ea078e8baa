#include "game/story/ClearSceneInit.h"

#include "app/localize/BaseLocalizer.h"
#include "app/scene/SceneMover.h"
#include "app/slots/SlotPlayerData.h"
#include "app/viewer/Modal.h"
#include "core/main/GameEntry.h"
#include "game/story/ClearSceneResizer.h"

namespace Quince {

void ClearSceneInit::DoInit() {
    if (Ember::BaseLocalizer* sceneLocalizer = GetLocalizer()) sceneLocalizer->LocalizeAll();
    if (resizer) resizer->Resize();
    Ember::SlotPlayerData().SaveIsCleared(EG::GameEntry::GetSaveSlotNo(), true);
    if (homeModal) {
        homeModal->SetChoiceAction(1, [this] { GotoTitleScene(); });
        homeModal->SetChoiceAction(2, [this] { homeModal->DisplayOff(); });
    }
}

void ClearSceneInit::GotoTitleScene() {
    if (leaving_) return;
    leaving_ = true;
    if (Ember::SceneMover* mover = GetSceneMover()) mover->ExitToBack(kTitleScene, nullptr);
}

}  // namespace Quince
