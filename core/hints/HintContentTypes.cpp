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

// Only the id comes from content; the store pointer and its lifetime guard are set at run time by
// SetMain. The shorthand names the same key as the field, so the two strings must change together.
void HintID::Describe(Platform::TypeBuilder<HintID>& type) { type.Field("hintID", &HintID::hintID, Platform::FieldKind::HintId, "the id of a hint unit (H__) of the room").Shorthand("hintID"); }

void HintUnit::Describe(Platform::TypeBuilder<HintUnit>& type) {
    // Either value opens the hint: isUnlocked covers the current run, unlockFlag is the saved
    // record and may stay empty.
    type.Field("flag", &HintUnit::flag).Field("unlockFlag", &HintUnit::unlockFlag).Field("isUnlocked", &HintUnit::isUnlocked);
}

void HintMain::Describe(Platform::TypeBuilder<HintMain>& type) {
    // HintMain::Init overwrites egMain with the root it is given, so a value from content lasts
    // only until then.
    type.Field("hintWindow", &HintMain::hintWindow)
        .Field("rewareAdNotLoadedModal", &HintMain::rewareAdNotLoadedModal)
        .Field("showRewardAdConfirmModal", &HintMain::showRewardAdConfirmModal)
        .Field("egMain", &HintMain::egMain)
        .Method("OpenWindow", &HintMain::OpenWindow)
        .Method("CloseWindow", &HintMain::CloseWindow)
        .Method("Sync", &HintMain::Sync);
}

}  // namespace EG

// BaseHintDisplayUI has a pure virtual method, so only a derived screen can exist as an object.
TWOROOMS_REGISTER_COMPONENT(EG::HintMain, "HintMain")
TWOROOMS_REGISTER_COMPONENT(EG::HintUnit, "HintUnit")
TWOROOMS_REGISTER_COMPONENT(EG::BaseHintDisplayUI, "BaseHintDisplayUI")
