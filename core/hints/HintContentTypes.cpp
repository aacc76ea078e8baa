// Content registration of the hint store, its units, the hint reference and the
// hint screen contract.
#include "app/viewer/Modal.h"
#include "app/viewer/Viewer.h"
#include "core/hints/BaseHintDisplayUI.h"
#include "core/hints/HintID.h"
#include "core/hints/HintMain.h"
#include "core/hints/HintUnit.h"
#include "core/main/EscGameMain.h"
#include "platform/content/TypeBuilder.h"

namespace EG {

void HintID::Describe(Platform::TypeBuilder<HintID>& type) { type.Field("hintID", &HintID::hintID, Platform::FieldKind::HintId, "the id of a hint unit (H__) of the room").Shorthand("hintID"); }

void HintUnit::Describe(Platform::TypeBuilder<HintUnit>& type) {
    type.About("One hint of a room, on an object named H__<id>: when it applies and the flag that records its unlocking.")
        .Field("flag", &HintUnit::flag, "the flag conditions under which this hint is the one offered").Field("unlockFlag", &HintUnit::unlockFlag, "set true when the hint is unlocked, so that the unlock is saved; may be left empty").Field("isUnlocked", &HintUnit::isUnlocked, "the hint is unlocked from the start");
}

void HintMain::Describe(Platform::TypeBuilder<HintMain>& type) {
    type.About("The room's hint store: offers the hints whose conditions hold; a locked hint opens after a reward ad.")
        .Field("hintWindow", &HintMain::hintWindow, "the window that shows the hint")
        .Field("rewareAdNotLoadedModal", &HintMain::rewareAdNotLoadedModal, "the window shown when the reward ad is not ready")
        .Field("showRewardAdConfirmModal", &HintMain::showRewardAdConfirmModal, "the window that asks before the reward ad plays")
        .Field("egMain", &HintMain::egMain, "the room's main object")
        .Method("OpenWindow", &HintMain::OpenWindow)
        .Method("CloseWindow", &HintMain::CloseWindow)
        .Method("Sync", &HintMain::Sync);
}

}  // namespace EG
