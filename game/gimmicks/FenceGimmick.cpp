/*
 * Gives the fence view its right move when the flag is set, and does nothing while another view is
 * current.
 */
#include "game/gimmicks/FenceGimmick.h"

#include "core/main/Sync.h"
#include "core/views/ViewMain.h"
#include "core/views/ViewUnit.h"

namespace Quince {

void FenceGimmick::DoInit() {
    openFenceFlagID.SetMain(fMain());
    fenceViewID.SetMain(vMain());
    outside4ViewID.SetMain(vMain());
}

void FenceGimmick::SyncMoveViewBtn() {
    EG::ViewMain* views = vMain();
    if (!views || !fenceViewUnit) return;
    if (views->GetViewIDs().item1 != fenceViewID.GetID() || !openFenceFlagID.Read()) return;
    // The right view is set before the sync and the control refresh, so that both work from the
    // new move.
    fenceViewUnit->SetRightView(outside4ViewID);
    EG::Sync::EGSync(fenceViewUnit->GetObject());
    views->SetMoveUIActivation();
}

}  // namespace Quince
