/*
 * Refuses or opens the exit door: a touch checks the equipment flag, and opening moves the room to
 * the view by which EscapeHasBegun later recognises it.
 */
#include "game/gimmicks/ExitDoor2Gimmick.h"

#include "core/gimmicks/BaseMovieGimmick.h"
#include "core/views/ViewMain.h"
#include "game/screens/ExMessageUI.h"
#include "platform/scene/SceneObject.h"

namespace Quince {

void ExitDoor2Gimmick::DoInit() {
    player2EquipFlagID.SetMain(fMain());
    exitViewID.SetMain(vMain());
}

void ExitDoor2Gimmick::TouchDoor() {
    if (player2EquipFlagID.ReadString() != kOpenEquipment) {
        ShowMessage(notOpenMessage);
        return;
    }
    OpenDoor();
}

void ExitDoor2Gimmick::OpenDoor() {
    if (roomSwitchBtn) roomSwitchBtn->SetActive(false);
    exitViewID.Move(false);
    if (doorOpenMovieGimmick) doorOpenMovieGimmick->StartPlayMovie(true, true, {});
    ShowMessage(openMessage);
    if (messageUI) messageUI->SetOpenDoorFlag();
}

bool ExitDoor2Gimmick::EscapeHasBegun() const {
    // Without a main view or a defined exit view the answer is false, so unset content does not
    // pass for a begun escape.
    const EG::ViewMain* views = vMain();
    return views && exitViewID.DefinedID() && views->GetViewIDs().item1 == exitViewID.GetID();
}

}  // namespace Quince
