/*
 * Sync checks view, flag and equipment, then chains two movies through their completion actions;
 * the second one's end writes the fence flag and updates the fence.
 */
#include "game/gimmicks/SignBoardGimmick.h"

#include "core/gimmicks/BaseMovieGimmick.h"
#include "core/views/ViewMain.h"
#include "game/gimmicks/FenceGimmick.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace Quince {

void SignBoardGimmick::DoInit() {
    openFenceFlagID.SetMain(fMain());
    player1EquipFlagID.SetMain(fMain());
    signBoardViewID.SetMain(vMain());
}

void SignBoardGimmick::Sync() {
    EG::ViewMain* views = vMain();
    // item1 is the first of the current view IDs; the sign board showing elsewhere does not count.
    if (playing_ || !views || views->GetViewIDs().item1 != signBoardViewID.GetID()) return;
    if (openFenceFlagID.Read() || player1EquipFlagID.ReadString() != kRabbitEquipment) return;
    if (!openFanceMovie || !openFanceMovie2) {
        Platform::Log::Error("Quince : SignBoardGimmick [ " + GetObject()->Path() + " ] > 門のムービーがないよ");
        return;
    }
    // Set before anything starts, so a sync caused by the movies returns early.
    playing_ = true;
    // Both actions are in place before the first start, since a movie may complete at once, as
    // RatMovieGimmick does without an engine.
    openFanceMovie->SetPostCompleteMovieAction([this] {
        if (vMain()) vMain()->MoveViewB(false);
        openFanceMovie2->StartPlayMovie(true, true, {});
    });
    openFanceMovie2->SetPostCompleteMovieAction([this] {
        playing_ = false;
        openFenceFlagID.Write(true);
        if (fenceGimmick) fenceGimmick->SyncMoveViewBtn();
    });
    openFanceMovie->StartPlayMovie(true, true, {});
    ShowMessage(rabbitMessage);
}

}  // namespace Quince
